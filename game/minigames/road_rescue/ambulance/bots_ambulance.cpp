/*
 * Lets a tapped bystander leave the roadside, and plays skeleton animations by number for itself
 * and for the manager, which uses the same call to set idles. A tap starts several things side by
 * side: the walk clip, the movement, the cry and a delayed mute. The movement's end hides the
 * object.
 */
#include "game/minigames/road_rescue/ambulance/bots_ambulance.h"

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/ambulance/pimble_ambulance.h"
#include "game/presentation/play_audio_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Bots_Ambulance);

void Bots_Ambulance::Reflect(engine::TypeBuilder<Bots_Ambulance>& t) {
  t.Field("p_PositionEndBots", &Bots_Ambulance::p_PositionEndBots, "where the bot walks off to")
      .Field("p_SoundBot", &Bots_Ambulance::p_SoundBot, "the bot's cry")
      .Field("turnOffSoundTime", &Bots_Ambulance::turnOffSoundTime, "seconds from the tap to the mute");
}

void Bots_Ambulance::Awake() {
  m_skeleton = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_audio = gameObject()->GetComponent<AudioController>();
}

void Bots_Ambulance::Start() { p_Namelayer = std::string(engine::EnumName(SortingplayerName::skeleton)); }

void Bots_Ambulance::OnDestroy() { GameUtils::CleanMemory(); }

void Bots_Ambulance::OnMouseDown() {
  // Once the waiting character has been tapped, the bots no longer answer.
  if (Pimble_Ambulance::ST_IsClick()) return;
  p_TestSetLayerCollider = true;
  if (m_skeleton) m_skeleton->renderer().sortingLayerName = p_Namelayer;
  engine::Ref<AudioController> audio = m_audio;
  GameUtils::DelayCallBack(*this, turnOffSoundTime, [audio] {
    if (audio) audio->Mute();
  });
  // Range(0, 2) yields 0 or 1, which gives walk 18 or 19.
  ChangeAnimBots(kFirstWalk + engine::Random::Range(0, 2), true);
  if (p_PositionEndBots) MoveBots(p_PositionEndBots->transform()->position(), kWalkSpeed);
  PlayAudioCar::PlaySound(p_SoundBot.get(), false);
}

void Bots_Ambulance::ChangeAnimBots(int _Index, bool _Loop) {
  // An inactive bot is skipped, as no routine is started on it.
  if (gameObject()->activeInHierarchy()) StartRoutine(PlayNumbered(_Index, _Loop));
}

engine::Routine Bots_Ambulance::PlayNumbered(int index, bool loop) {
  co_await engine::WaitEndOfFrame{};
  // These checks come after the wait, so they see the skeleton as it is at the end of the frame.
  // Rejecting zero and negative numbers here also keeps the cast below from turning them into huge
  // indices.
  if (index <= 0 || !m_skeleton || m_skeleton->state() == nullptr) co_return;
  const auto& asset = m_skeleton->SkeletonDataAssetRef();
  const std::shared_ptr<const engine::SkeletonData> data = asset ? asset->GetSkeletonData() : nullptr;
  // Skeleton data with fewer animations than the play numbers: nothing.
  if (data == nullptr || static_cast<std::size_t>(index) > data->animations.size()) co_return;
  // Numbers count from 1, so walk 18 is entry 17 of the list.
  m_skeleton->state()->SetAnimation(0, data->animations[static_cast<std::size_t>(index) - 1], loop);
}

void Bots_Ambulance::MoveBots(engine::Vector3 _PositionEnd, float _Speed) {
  engine::Ref<engine::GameObject> self(gameObject());
  // Speed-based: at 200 units a second, a path of 600 units takes 3 s.
  engine::tween::Move(transform(), _PositionEnd, _Speed)
      .SetSpeedBased()
      .OnComplete(
          [self] {
            if (self) self->SetActive(false);
          },
          this);
}

}  // namespace game
