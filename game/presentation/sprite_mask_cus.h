#pragma once

// SpriteMaskCus: clips the renderers below it in the hierarchy to a shape
// (a rectangle, a sprite or a textured rectangle) through the stencil
// buffer. The mask draws its shape with the mask material, writing its
// stencil reference; every renderer below it gets a material whose stencil
// test passes only there. Masks nest up to three levels; references come
// from one run-wide table so that sibling masks never share one.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/reflect/type_registry.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Renderer;
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

class SpriteMaskCus : public engine::Component {
 public:
  /// The shape kind.
  enum class Type : std::int32_t { Rectangle = 0, Sprite = 1, Texture = 2 };

  static constexpr const char* SHADER_SPRITE_DEFAULT = "SpriteMask/Default";
  static constexpr const char* SHADER_MASK_ROOT = "SpriteMask/Mask";
  static constexpr const char* STR_STENCIL = "_Stencil";
  static constexpr const char* STR_STENCIL_COMPARISON = "_StencilComp";
  static constexpr const char* STR_STENCIL_READ_MASK = "_StencilReadMask";
  static constexpr int MAX_LEVELS = 3;
  static constexpr int BASE_RENDER_QUEUE = 3000;
  static constexpr int kMasksPerLevel = 31;
  /// Comparison functions in the engine's numbering.
  static constexpr int kCompareLess = 2;
  static constexpr int kCompareEqual = 3;
  static constexpr int kCompareAlways = 8;

  /// References in use, shared by every mask of the run.
  static engine::Static<std::array<bool, 256>> stencilIds;

  Type type() const { return _type; }
  void set_type(Type value);
  /// `_size`, or the sprite's size for the Sprite kind (zero without one).
  engine::Vector2 size() const;
  void set_size(engine::Vector2 value);
  engine::Vector2 pivot() const;
  void set_pivot(engine::Vector2 value);
  const std::shared_ptr<engine::Sprite>& sprite() const { return _sprite; }
  void set_sprite(std::shared_ptr<engine::Sprite> value);
  const std::shared_ptr<engine::Texture2D>& texture() const { return _texture; }
  void set_texture(std::shared_ptr<engine::Texture2D> value);

  int stencilId() const { return _stencilId; }
  int level() const { return _level; }
  int maskIdPerLevel() const { return _stencilId & 31; }
  int maskRenderQueue() const { return BASE_RENDER_QUEUE + 2 * _level; }
  int spriteRenderQueue() const { return BASE_RENDER_QUEUE + 1 + 2 * _level; }
  bool isRoot() const { return _level == 0; }
  bool isChild() const { return _level > 0; }

  /// The mask's own material and the one given to masked renderers that
  /// have no stencil-aware material; both made on first use.
  const std::shared_ptr<engine::Material>& maskMaterial();
  const std::shared_ptr<engine::Material>& defaultSpriteMaterial();

  /// Takes a reference for the current level, then re-applies the stencil
  /// settings to the renderers below.
  void update();
  void updateSprites();
  void updateSprites(engine::Transform* trans);
  /// The nearest enabled mask above `t`, after applying its settings to
  /// `t`'s subtree; null when there is none.
  static SpriteMaskCus* updateFor(engine::Transform* t);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<SpriteMaskCus>& t);

 private:
  void applyType();
  void updateMask();
  void ensureMeshParts();
  void rebuildRectangle();
  void applyTo(engine::Transform* t, int comparison, int reference);
  void giveStencilMaterial(engine::Renderer& renderer, int comparison, int reference);
  bool ownsMaterial(const engine::Material& material) const;
  std::shared_ptr<engine::Material> ownedCopy(const engine::Material& source) const;
  void releaseStencilId();
  engine::Renderer* ownRenderer() const;

  Type _type = Type::Rectangle;
  engine::Vector2 _size{100.0f, 100.0f};
  engine::Vector2 _pivot{0.5f, 0.5f};
  std::shared_ptr<engine::Texture2D> _texture;
  std::shared_ptr<engine::Sprite> _sprite;

  int propertyStencilReadMask = -1;
  int propertyStencilComp = -1;
  int propertyStencil = -1;
  std::array<engine::Vector3, 4> vertices{};
  std::shared_ptr<engine::Material> _defaultSpriteMaterial;
  std::shared_ptr<engine::Material> _maskMaterial;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshFilter> meshFilter;
  bool isTypeApplyed = false;
  std::optional<int> parentStencilId;
  std::string instanceId;
  int _stencilId = 0;
  int _level = 0;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::SpriteMaskCus::Type> {
  using T = game::SpriteMaskCus::Type;
  static constexpr auto members = std::to_array<engine::EnumMember<T>>(
      {{T::Rectangle, "Rectangle"}, {T::Sprite, "Sprite"}, {T::Texture, "Texture"}});
};
