/*
 * Keeps a shader together with the values set on top of it. Property names become ids through
 * Shader::PropertyToID, and the id versions do the lookup.
 */
#include "engine/render/material.h"

#include <cmath>

#include "engine/render/shader.h"

namespace engine {

// A null shader falls back to the default sprite one, as the name is read from it at once.
Material::Material(std::shared_ptr<const Shader> shader)
    : shader_(shader ? std::move(shader) : Shader::Find("Sprites/Default")) {
  set_name(shader_->name());
}

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
  auto copy = std::make_shared<Material>(source.shader_);
  // Replaces the shader's name given by the constructor: "Glow" becomes "Glow (Instance)".
  copy->set_name(source.name() + " (Instance)");
  copy->mainTexture_ = source.mainTexture_;
  copy->mainTextureScale_ = source.mainTextureScale_;
  copy->mainTextureOffset_ = source.mainTextureOffset_;
  copy->color_ = source.color_;
  copy->values_ = source.values_;
  copy->renderQueue_ = source.renderQueue_;
  return copy;
}

void Material::set_shader(std::shared_ptr<const Shader> shader) {
  // Null is ignored, since HasProperty and renderQueue use the shader unchecked.
  if (shader) shader_ = std::move(shader);
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const {
  auto it = values_.find(id);
  return it == values_.end() ? 0.0f : it->second;
}
void Material::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
int Material::GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
// Values are read as floats, so rounding turns 2.9999 into 3 where a cast would give 2.
int Material::GetInt(int id) const { return static_cast<int>(std::lround(GetFloat(id))); }

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
bool Material::HasProperty(int id) const { return shader_->HasProperty(id) || values_.contains(id); }

// A negative queue means no override; 0 counts as one.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

}  // namespace engine
