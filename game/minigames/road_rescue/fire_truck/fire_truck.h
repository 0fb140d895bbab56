#pragma once

// FireTruck: the truck that sprays the tapped balcony. Each balcony id has
// its hose (entry id - 1 of p_voiNuocs) and its spray animation
// "Phunnuoc_<id>"; the spray lasts as long as that animation. During it
// the balcony's splash shows, at nine tenths of it the occupant is
// rescued (its reaction plays, its fire goes out) and at its end the
// manager may decide the win. An id without a hose still ends its spray,
// at once.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"

namespace game {

class Balcony;

class FireTruck : public engine::Component {
 public:
  static constexpr int kHoseCount = 8;           ///< balcony ids run 1..8
  static constexpr float kReactionShare = 0.9f;  ///< of the spray, until the occupant reacts

  engine::Ref<engine::SkeletonComponent> p_skeAnim;         ///< the truck; the own object's when unset
  std::vector<engine::Ref<engine::GameObject>> p_voiNuocs;  ///< the hoses, entry id - 1 for balcony id

  /// Sprays `balcony` with the hose of its id.
  void SetAnimWatering(Balcony& balcony);
  /// The truck's animation on track 0, at time scale 1.
  void ChangeAnimCar(const std::string& name, bool loop);
  /// The current hose's animation on track 0, at time scale 1.
  void ChangeAnimVoiNuoc(const std::string& name, bool loop);
  /// Shows hose `id` alone and makes it current; an id without a hose
  /// hides them all and returns null.
  engine::GameObject* FindVoiNuoc(int id);
  /// The spray is over: taps are served again and the win may come.
  void OnWateringEnd();

  /// "Phunnuoc_<id>".
  static std::string SprayAnim(int id);

  static void Reflect(engine::TypeBuilder<FireTruck>& t);

 private:
  /// Seconds of the hose's spray animation; 0 without hose or animation.
  float SprayDuration(const std::string& name) const;
  void Rescue(Balcony& balcony);

  engine::Ref<engine::SkeletonComponent> m_SkeVoiNuoc;  ///< the current hose
};

}  // namespace game
