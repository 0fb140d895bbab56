#pragma once

// SortingLayer: puts its object's skeleton on a sorting layer chosen by
// name in the scene data, at its first frame or later on request.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/foundation/named_enum.h"

namespace game {

class SortingLayer : public engine::Component {
 public:
  /// The project's sorting layers, applied by member name.
  enum class Layer : std::int32_t {
    cloud0 = 0,
    Background = 1,
    Background2 = 2,
    cloud = 3,
    BGchild1 = 4,
    Neck = 5,
    SkeletonCharacter = 6,
    Mask1 = 7,
    mask2 = 8,
    Shadow0 = 9,
    Square = 10,
    Shadow = 11,
    skeleton = 12,
    Item = 13,
    UI = 14,
  };

  Layer NameLayer = Layer::cloud0;  ///< layer given to the skeleton at the first frame

  /// Puts the skeleton on the layer `_name`; nothing without a skeleton.
  void Set_Layer(const std::string& _name);

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<SortingLayer>& t);

 private:
  engine::Ref<engine::SkeletonAnimation> m_SkeletonAnimation;
  /// The skeleton whose renderer settings carry the layer (this engine's
  /// skeletons draw through those settings, not a separate mesh renderer).
  engine::Ref<engine::SkeletonAnimation> m_MeshRendererClass;
};

}  // namespace game

template <>
struct engine::EnumInfo<game::SortingLayer::Layer> {
  using L = game::SortingLayer::Layer;
  static constexpr auto members =
      std::to_array<engine::EnumMember<L>>({{L::cloud0, "cloud0"},
                                            {L::Background, "Background"},
                                            {L::Background2, "Background2"},
                                            {L::cloud, "cloud"},
                                            {L::BGchild1, "BGchild1"},
                                            {L::Neck, "Neck"},
                                            {L::SkeletonCharacter, "SkeletonCharacter"},
                                            {L::Mask1, "Mask1"},
                                            {L::mask2, "mask2"},
                                            {L::Shadow0, "Shadow0"},
                                            {L::Square, "Square"},
                                            {L::Shadow, "Shadow"},
                                            {L::skeleton, "skeleton"},
                                            {L::Item, "Item"},
                                            {L::UI, "UI"}});
};
