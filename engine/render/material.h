#pragma once

// Material: a shader with property values, shared by the renderers that
// use it. A renderer's instance material is a copy made on first request,
// so changing it leaves the other users of the shared one alone.

#include <map>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Shader;
class Texture2D;

class Material : public Object {
 public:
  /// A material of `shader` (the shader "Sprites/Default" when null).
  explicit Material(std::shared_ptr<const Shader> shader = nullptr);
  /// A copy with the same shader, values and texture ("(Instance)" added
  /// to the name).
  static std::shared_ptr<Material> CopyOf(const Material& source);

  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void set_shader(std::shared_ptr<const Shader> shader);

  /// The "_MainTex" texture; null when none.
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void set_mainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
  /// Tiling of the main texture; default (1, 1).
  Vector2 mainTextureScale() const { return mainTextureScale_; }
  void set_mainTextureScale(Vector2 scale) { mainTextureScale_ = scale; }
  /// Offset of the main texture in texture widths; default (0, 0).
  Vector2 mainTextureOffset() const { return mainTextureOffset_; }
  void set_mainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }
  /// The "_Color" tint; default white.
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }

  /// Numeric properties by name or id; ints and floats share one store, as
  /// on the device. Reading an unset property gives 0.
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value) { values_[id] = value; }
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int value);
  void SetInt(int id, int value) { values_[id] = static_cast<float>(value); }
  int GetInt(std::string_view name) const;
  int GetInt(int id) const;
  /// Whether the shader declares the property or a value was set.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;
  /// Whether a value was set on this material (not only declared).
  bool HasValue(int id) const { return values_.contains(id); }

  /// The queue the material draws in: its own when set, else the shader's.
  int renderQueue() const;
  /// Sets the material's own queue; -1 goes back to the shader's.
  void set_renderQueue(int queue) { renderQueue_ = queue; }

 private:
  std::shared_ptr<const Shader> shader_;
  std::shared_ptr<Texture2D> mainTexture_;
  Vector2 mainTextureScale_{1.0f, 1.0f};
  Vector2 mainTextureOffset_;
  Color color_ = Color::White();
  std::map<int, float> values_;
  int renderQueue_ = -1;
};

}  // namespace engine
