#pragma once

// Balcony: one balcony of the house front of the fire-truck and police
// scenes, holding one occupant (a character, a bot or a fire) that the
// scene's manager places. A tap on the balcony (clicks on its occupant
// reach it too) sprays it in the fire-truck scene, or in the police scene
// takes its bot away or sends the light there. In the police scene with
// the automatic light, it also scares or calms its occupant by its
// distance to the light circle every frame. A balcony without an occupant
// takes part in nothing; a served one ignores later taps.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace engine {
class Transform;
}

namespace game {

class Bot;
class CharacterPolice;

class Balcony : public engine::Component, public engine::IPointerClickHandler, public engine::IUpdate {
 public:
  /// The light circle scares within this distance of p_itemTrans.
  static constexpr float kLightReach = 100.0f;

  int p_balconyId = 1;                               ///< 1..8: the hose and spray animation that reach it
  engine::Ref<engine::GameObject> p_cucNuoc;         ///< water splash shown while it is sprayed
  engine::Ref<engine::Transform> p_itemTrans;        ///< where the light aims; light distances start here
  engine::Ref<engine::Transform> p_spawnMirelTrans;  ///< where a MIREL figure stands
  engine::Ref<engine::Transform> p_spawnOlkaTrans;   ///< where an OLKA figure stands (police)
  engine::Ref<engine::Transform> p_spawnBotTrans;    ///< where a bot stands (police)
  CHAR_TYPE p_charType = CHAR_TYPE::PIMBLE;          ///< the occupant's kind
  CAR_TYPE p_carType = CAR_TYPE::FIRE_TRUCK;         ///< which scene's rules apply
  BALCONY_SIZE p_size = BALCONY_SIZE::SMALL;         ///< large balconies take characters first

  /// The occupant's object; null while the balcony is empty.
  engine::GameObject* Character() const { return m_character.get(); }
  /// Places `occupant` of `kind` (the caches start again).
  void SetCharacter(engine::GameObject* occupant, CHAR_TYPE kind);
  bool HandMode = false;   ///< police: a tap counts as a right choice
  bool IsClicked = false;  ///< served; later taps are ignored

  /// The occupant's bot, or null.
  Bot* CacheBot();
  /// The occupant's police character, or null.
  CharacterPolice* CachePimble();

  /// The light reached the occupant: a bot not yet chosen, or a police
  /// character, gets scared.
  void ChangeAnimScare();
  /// The light left: the occupant calms down.
  void ChangeAnimNoMoreScare();

  void OnPointerClick(engine::PointerEventData& e) override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<Balcony>& t);

 private:
  void TapFireTruck();
  void TapPolice();
  void TakeBotAway();

  engine::Ref<engine::GameObject> m_character;
  engine::Ref<Bot> m_cacheBot;
  engine::Ref<CharacterPolice> m_cachePimble;
};

}  // namespace game
