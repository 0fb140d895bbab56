/*
 * Cuts off what lies outside a mask's shape by numbering the shape in the stencil buffer and
 * making the renderers below test for that number. applyType builds the parts that draw the shape,
 * updateMask works out the nesting level and takes a free number from the shared table, then
 * updateSprites walks the subtree and hands out materials. The walk stops at a nested enabled
 * mask, which updates itself and its own subtree. Awake must run first, since it sets the property
 * ids and the owner tag used in material names, and update does nothing until applyType has run.
 */
#include "game/presentation/sprite_mask_cus.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SpriteMaskCus);

engine::Static<std::array<bool, 256>> SpriteMaskCus::stencilIds{};

namespace {

constexpr const char* kOwnerTag = " OWNER_ID:";

// The mask of an object: its SpriteMaskCus only when it carries exactly one.
SpriteMaskCus* MaskOf(const engine::GameObject& object) {
  // Two or more masks on one object count as none, so applyTo treats its renderer as a plain one
  // to be masked.
  const auto masks = object.GetComponents<SpriteMaskCus>();
  return masks.size() == 1 ? masks.front() : nullptr;
}

// The nearest ancestor (from the parent up) whose mask is enabled.
SpriteMaskCus* ParentMask(const engine::Transform& t) {
  for (const engine::Transform* p = t.parent(); p != nullptr; p = p->parent()) {
    SpriteMaskCus* mask = MaskOf(*p->gameObject());
    if (mask != nullptr && mask->enabled()) return mask;
  }
  return nullptr;
}

std::string KindName(SpriteMaskCus::Type type) { return std::string(engine::EnumName(type)); }

}  // namespace

void SpriteMaskCus::Reflect(engine::TypeBuilder<SpriteMaskCus>& t) {
  t.Field("_type", &SpriteMaskCus::_type, "shape kind: Rectangle, Sprite or Texture; default Rectangle")
      .Field("_size", &SpriteMaskCus::_size, "rectangle size in local units; default (100, 100)")
      .Field("_pivot", &SpriteMaskCus::_pivot, "pivot as a fraction of the size; default (0.5, 0.5)")
      .Field("_texture", &SpriteMaskCus::_texture, "texture of the Texture kind, by content path")
      .Field("_sprite", &SpriteMaskCus::_sprite, "sprite of the Sprite kind, by content path");
}

void SpriteMaskCus::Awake() {
  // The id ends the names of this mask's materials, and ownsMaterial tells them from another
  // mask's by it.
  instanceId = std::to_string(instance_id());
  propertyStencil = engine::Shader::PropertyToID(STR_STENCIL);
  propertyStencilComp = engine::Shader::PropertyToID(STR_STENCIL_COMPARISON);
  propertyStencilReadMask = engine::Shader::PropertyToID(STR_STENCIL_READ_MASK);
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
  meshFilter = gameObject()->GetComponent<engine::MeshFilter>();
  // A fresh rectangle is built rather than one shared with a copied mask.
  if (meshFilter) meshFilter->set_mesh(nullptr);
}

void SpriteMaskCus::Start() {
  if (!isTypeApplyed) applyType();
  update();
}

void SpriteMaskCus::OnEnable() {
  parentStencilId.reset();
  if (engine::Renderer* renderer = ownRenderer()) renderer->set_enabled(true);
  // Before Start the type is not applied yet, and Start does the first update; on a later
  // enabling, the number released by OnDisable has to be taken again.
  if (isTypeApplyed) update();
}

void SpriteMaskCus::OnDisable() {
  // The number goes back even when the object is being switched off or destroyed, or the shared
  // table would fill up. The renderers below get new settings only when the component alone is
  // disabled.
  releaseStencilId();
  if (!gameObject()->activeInHierarchy() || gameObject()->pendingDestroy()) return;
  if (engine::Renderer* renderer = ownRenderer()) renderer->set_enabled(false);
  // With this mask off, the renderers below fall under the nearest enabled mask above and test for
  // its number instead.
  if (SpriteMaskCus* parent = ParentMask(*transform())) {
    parentStencilId = parent->stencilId();
  } else {
    parentStencilId.reset();
  }
  updateSprites(transform());
}

engine::Renderer* SpriteMaskCus::ownRenderer() const {
  return gameObject()->GetComponent<engine::Renderer>();
}

void SpriteMaskCus::set_type(Type value) {
  if (value == _type && isTypeApplyed) return;
  _type = value;
  applyType();
}

engine::Vector2 SpriteMaskCus::size() const {
  if (_type != Type::Sprite) return _size;
  if (!_sprite) return {};
  const auto bounds = _sprite->bounds();
  return {bounds.size.x, bounds.size.y};
}

void SpriteMaskCus::set_size(engine::Vector2 value) {
  if (!isTypeApplyed) applyType();
  // The value is kept even for the Sprite kind, and takes effect on a switch to a kind drawn as a
  // rectangle.
  _size = value;
  if (_type == Type::Sprite) {
    engine::LogWarning("Size change not supported on mask type: {}", KindName(_type));
    return;
  }
  rebuildRectangle();
}

engine::Vector2 SpriteMaskCus::pivot() const {
  if (_type != Type::Sprite) return _pivot;
  if (!_sprite) return {};
  const auto bounds = _sprite->bounds();
  const engine::Vector3 min = bounds.min();
  const engine::Vector3 extent = bounds.size;
  if (extent.x == 0.0f || extent.y == 0.0f) return {};
  // The pivot is how far the local zero lies from the lower edge, as a fraction of the size:
  // bounds from -1 to 3 have a size of 4 and give 1 / 4 = 0.25.
  return {-min.x / extent.x, -min.y / extent.y};
}

void SpriteMaskCus::set_pivot(engine::Vector2 value) {
  if (!isTypeApplyed) applyType();
  _pivot = value;
  if (_type == Type::Sprite) {
    engine::LogWarning("Pivot change not supported on mask type: {}", KindName(_type));
    return;
  }
  rebuildRectangle();
}

void SpriteMaskCus::set_sprite(std::shared_ptr<engine::Sprite> value) {
  if (!isTypeApplyed) applyType();
  if (_type != Type::Sprite) {
    engine::LogWarning("Sprite change not supported on mask type: {}", KindName(_type));
    return;
  }
  _sprite = std::move(value);
  if (spriteRenderer) spriteRenderer->set_sprite(_sprite);
}

void SpriteMaskCus::set_texture(std::shared_ptr<engine::Texture2D> value) {
  if (!isTypeApplyed) applyType();
  if (_type != Type::Texture) {
    engine::LogWarning("Texture change not supported on mask type: {}", KindName(_type));
    return;
  }
  _texture = std::move(value);
  maskMaterial()->set_mainTexture(_texture);
}

const std::shared_ptr<engine::Material>& SpriteMaskCus::maskMaterial() {
  if (!_maskMaterial) {
    _maskMaterial = std::make_shared<engine::Material>(engine::Shader::Find(SHADER_MASK_ROOT));
    _maskMaterial->set_name(std::string(SHADER_MASK_ROOT) + kOwnerTag + instanceId);
  }
  return _maskMaterial;
}

const std::shared_ptr<engine::Material>& SpriteMaskCus::defaultSpriteMaterial() {
  if (!_defaultSpriteMaterial) {
    _defaultSpriteMaterial = std::make_shared<engine::Material>(engine::Shader::Find(SHADER_SPRITE_DEFAULT));
    _defaultSpriteMaterial->set_name(std::string(SHADER_SPRITE_DEFAULT) + kOwnerTag + instanceId);
  }
  return _defaultSpriteMaterial;
}

// Sprite draws with a sprite renderer, the other two kinds with a mesh, and each removes the parts
// it does not use. Assets of the other kinds are dropped too, so going from Texture to Rectangle
// and back leaves no texture; set the kind first, then its asset.
void SpriteMaskCus::applyType() {
  switch (_type) {
    case Type::Texture:
      _sprite.reset();
      if (spriteRenderer) engine::Destroy(spriteRenderer);
      spriteRenderer = nullptr;
      ensureMeshParts();
      rebuildRectangle();
      maskMaterial()->set_mainTexture(_texture);
      break;
    case Type::Sprite:
      _texture.reset();
      maskMaterial()->set_mainTexture(nullptr);
      if (meshFilter) engine::Destroy(meshFilter);
      if (meshRenderer) engine::Destroy(meshRenderer);
      meshFilter = nullptr;
      meshRenderer = nullptr;
      if (!spriteRenderer) spriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
      spriteRenderer->set_sharedMaterial(maskMaterial());
      spriteRenderer->set_sprite(_sprite);
      break;
    case Type::Rectangle:
      _texture.reset();
      _sprite.reset();
      maskMaterial()->set_mainTexture(nullptr);
      if (spriteRenderer) engine::Destroy(spriteRenderer);
      spriteRenderer = nullptr;
      ensureMeshParts();
      rebuildRectangle();
      break;
  }
  isTypeApplyed = true;
}

void SpriteMaskCus::ensureMeshParts() {
  if (!meshFilter) meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
  if (!meshFilter->mesh()) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->set_name("RectMesh" + std::string(kOwnerTag) + instanceId);
    mesh->set_vertices({vertices.begin(), vertices.end()});
    // The corners run top left, top right, bottom right, bottom left, the order in which
    // rebuildRectangle fills vertices; the two must change together or the texture is turned.
    mesh->set_uv({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    mesh->set_triangles({0, 1, 2, 2, 3, 0});
    meshFilter->set_mesh(std::move(mesh));
  }
  if (!meshRenderer) meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
  meshRenderer->set_sharedMaterial(maskMaterial());
}

void SpriteMaskCus::rebuildRectangle() {
  if (!meshFilter) return;
  const float w = _size.x;
  const float h = _size.y;
  // These are the distances from the left and lower edges to the local origin: a size of 100 by
  // 100 with pivot (0.5, 0.5) gives 50 and 50, so the corners run from -50 to 50.
  const float a = _pivot.x * w;
  const float b = _pivot.y * h;
  vertices = {engine::Vector3{-a, h - b, 0}, engine::Vector3{w - a, h - b, 0}, engine::Vector3{w - a, -b, 0},
              engine::Vector3{-a, -b, 0}};
  if (const auto& mesh = meshFilter->mesh()) {
    mesh->set_vertices({vertices.begin(), vertices.end()});
    mesh->RecalculateBounds();
  }
}

void SpriteMaskCus::releaseStencilId() {
  // 0 means that no number is held, so a second release changes nothing.
  if (_stencilId > 0 && _stencilId < 256) stencilIds.get()[static_cast<std::size_t>(_stencilId)] = false;
  _stencilId = 0;
}

void SpriteMaskCus::update() {
  // The order matters: updateSprites hands out the number and the render queue that updateMask has
  // just settled.
  updateMask();
  updateSprites(transform());
}

void SpriteMaskCus::updateMask() {
  if (!isTypeApplyed) return;
  // Releasing before the search lets the mask take the same number again and keeps it from holding
  // two.
  releaseStencilId();

  int level = 0;
  for (const engine::Transform* p = transform()->parent(); p != nullptr; p = p->parent()) {
    const SpriteMaskCus* mask = MaskOf(*p->gameObject());
    if (mask != nullptr && mask->enabled()) ++level;
  }
  if (level > MAX_LEVELS - 1) {
    engine::LogError("Maximum number of mask levels has been exceeded: max={} current={}", MAX_LEVELS - 1,
                     level);
    level = MAX_LEVELS - 1;
  }
  _level = level;

  auto& table = stencilIds.get();
  // Level 0 takes numbers from 128 to 158, level 1 from 64 to 94 and level 2 from 32 to 62. The
  // ranges do not meet, and a deeper level has smaller numbers, which the comparison below relies
  // on.
  const int first = 128 >> level;
  for (int id = first; id < first + kMasksPerLevel; ++id) {
    if (!table[static_cast<std::size_t>(id)]) {
      table[static_cast<std::size_t>(id)] = true;
      _stencilId = id;
      break;
    }
  }
  if (_stencilId == 0) {
    engine::LogError("Maximum number of mask per levels has been exceeded: {}", kMasksPerLevel);
  }

  if (engine::Renderer* renderer = ownRenderer()) {
    const auto& material = renderer->sharedMaterial();
    if (material) {
      material->set_renderQueue(maskRenderQueue());
      material->SetInt(propertyStencil, _stencilId);
      // A nested mask draws only where its reference is less than the stored number, that is,
      // inside its parent: 64 < 128. At level 2 the read mask of 127 strips the top bit, so a
      // root's 128 to 158 reads as 0 to 30 and fails against 32, while a parent's 64 to 94 still
      // passes.
      material->SetInt(propertyStencilComp, level == 0 ? kCompareAlways : kCompareLess);
      material->SetInt(propertyStencilReadMask, level < 2 ? 255 : 127);
    }
  }
}

void SpriteMaskCus::updateSprites() { updateSprites(transform()); }

void SpriteMaskCus::updateSprites(engine::Transform* trans) {
  if (!isTypeApplyed || trans == nullptr) return;
  if (parentStencilId) {
    applyTo(trans, kCompareEqual, *parentStencilId);
  } else {
    applyTo(trans, enabled() ? kCompareEqual : kCompareAlways, _stencilId);
  }
}

SpriteMaskCus* SpriteMaskCus::updateFor(engine::Transform* t) {
  if (t == nullptr) return nullptr;
  // The search starts at t's parent, so a mask on t itself is not returned; applyTo lets that one
  // update itself.
  SpriteMaskCus* mask = ParentMask(*t);
  if (mask != nullptr) mask->updateSprites(t);
  return mask;
}

void SpriteMaskCus::applyTo(engine::Transform* t, int comparison, int reference) {
  SpriteMaskCus* mask = MaskOf(*t->gameObject());
  if (mask != nullptr && mask != this && mask->enabled()) {
    mask->update();  // it looks after its own subtree
    return;
  }
  // A mask's own renderer draws its shape and is left alone. A disabled mask is walked through, so
  // its children take this mask's number.
  if (mask == nullptr) {
    if (auto* renderer = t->gameObject()->GetComponent<engine::Renderer>()) {
      giveStencilMaterial(*renderer, comparison, reference);
    }
  }
  for (engine::Transform* child : t->children()) applyTo(child, comparison, reference);
}

void SpriteMaskCus::giveStencilMaterial(engine::Renderer& renderer, int comparison, int reference) {
  std::shared_ptr<engine::Material> material = renderer.sharedMaterial();
  // A material this mask already owns only gets new values, so repeated updates make no further
  // copies.
  if (!material || !ownsMaterial(*material)) {
    if (material && material->shader()->HasProperty(propertyStencil)) {
      // A stencil-aware material shared with another mask's renderers would
      // take this mask's reference and hide them: this mask gets its own.
      material = ownedCopy(*material);
    } else if (material && dynamic_cast<engine::MeshRenderer*>(&renderer) != nullptr) {
      // A mesh draws its material's texture and colour: keep them.
      auto copy = ownedCopy(*defaultSpriteMaterial());
      copy->set_mainTexture(material->mainTexture());
      copy->set_color(material->color());
      material = std::move(copy);
    } else {
      material = defaultSpriteMaterial();
    }
    renderer.set_sharedMaterial(material);
  }
  // Masks use queue 3000 + 2 * level and the renderers below them the next one, so level 0 has
  // 3000 and 3001 and level 1 has 3002 and 3003: a number is written before it is tested.
  material->set_renderQueue(spriteRenderQueue());
  material->SetInt(propertyStencil, reference);
  material->SetInt(propertyStencilComp, comparison);
}

bool SpriteMaskCus::ownsMaterial(const engine::Material& material) const {
  // The tag's fixed text is compared along with the id, so id 12 does not match a name ending in
  // 112. The length test comes first because the subtraction would wrap around for a shorter name.
  const std::string tag = kOwnerTag + instanceId;
  const std::string& name = material.name();
  return name.size() >= tag.size() && name.compare(name.size() - tag.size(), tag.size(), tag) == 0;
}

std::shared_ptr<engine::Material> SpriteMaskCus::ownedCopy(const engine::Material& source) const {
  auto copy = engine::Material::CopyOf(source);
  // The name is built from the shader's name and not the source material's, so the tags of other
  // masks do not pile up in it.
  copy->set_name(source.shader()->name() + kOwnerTag + instanceId);
  return copy;
}

}  // namespace game
