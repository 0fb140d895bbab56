/*
 * Runs a bot through four phases: flying in, bobbing, falling and drifting away. Start draws its
 * look and bobbing values and sends it to InitPosition; on arrival m_OnScreen opens bobbing and
 * taps. The balloon reports a hit through HitAmmo, which sets p_onHit, and landing swaps that flag
 * for p_onGround. Update handles the bobbing, while FixedUpdate handles the fall and the drift.
 * MinigameTankManager supplies the landing height and street speed, and is told of taps and
 * landings.
 */
#include "game/minigames/road_rescue/tank/bots_tank.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/camera_utils.h"
#include "game/minigames/kit/movement.h"
#include "game/minigames/road_rescue/tank/balloom.h"
#include "game/minigames/road_rescue/tank/minigame_tank_manager.h"
#include "game/minigames/road_rescue/tank/skeleton_play.h"
#include "game/presentation/skeleton_create_runtime_car.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Bots_Tank);

void Bots_Tank::Reflect(engine::TypeBuilder<Bots_Tank>& t) {
  t.Field("p_botColor", &Bots_Tank::p_botColor, "BLACK bots can be shot down")
      .Field("p_botType", &Bots_Tank::p_botType, "kind of black bot")
      .Field("p_movement", &Bots_Tank::p_movement, "flies it to its hover point")
      .Field("p_balloon", &Bots_Tank::p_balloon, "its balloon")
      .Field("p_skeAnim", &Bots_Tank::p_skeAnim, "its skeleton")
      .Field("p_skeletonRuntime", &Bots_Tank::p_skeletonRuntime, "its run-time builder; optional")
      .Field("p_space", &Bots_Tank::p_space)
      .Field("p_maxPingPongSpeed", &Bots_Tank::p_maxPingPongSpeed, "bobbing speed range, units per second")
      .Field("p_minPingPongSpeed", &Bots_Tank::p_minPingPongSpeed)
      .Field("p_maxPingPongHeight", &Bots_Tank::p_maxPingPongHeight, "bobbing height range, units")
      .Field("p_minPingPongHeight", &Bots_Tank::p_minPingPongHeight)
      .Field("p_gravity", &Bots_Tank::p_gravity, "falling speed, units per second")
      .Field("p_onGround", &Bots_Tank::p_onGround, "landed")
      .Field("p_onHit", &Bots_Tank::p_onHit, "falling")
      .Field("p_autoSortingOrder", &Bots_Tank::p_autoSortingOrder, "sorting order from its height")
      .Field("InitPosition", &Bots_Tank::InitPosition, "hover position");
}

void Bots_Tank::Start() {
  m_pingPongSpeed = engine::Random::Range(p_minPingPongSpeed, p_maxPingPongSpeed);
  m_pingPongRange = engine::Random::Range(p_minPingPongHeight, p_maxPingPongHeight);
  // Half the range lies on each side of the hover point: a hover y of 3 with a range of 2 bobs
  // between 4 and 2.
  m_startPosition = InitPosition + engine::Vector3{0.0f, m_pingPongRange / 2.0f, 0.0f};
  m_endPosition = InitPosition - engine::Vector3{0.0f, m_pingPongRange / 2.0f, 0.0f};
  // The preset colour only decides between black and coloured: a coloured bot's exact colour and a
  // black bot's type are both drawn anew.
  if (p_botColor != BOT_COLOR::BLACK) {
    RandomeColor();
  } else {
    if (p_skeAnim && p_skeAnim->state() != nullptr) p_skeAnim->state()->ClearTracks();
    RandomBotType();
  }
  // This must follow the draws above, because it picks the animation from p_botColor and
  // p_botType.
  SetAnimColor();
  auto arrive = [self = engine::Ref<Bots_Tank>(this)] {
    if (!self) return;
    // Until this is set the bot neither bobs nor takes taps, so bobbing does not interfere with
    // the flight to the hover point.
    self->m_OnScreen = true;
    self->AutoSetLayer();
  };
  if (p_movement) {
    p_movement->SetDestination(InitPosition, arrive);
  } else {
    // Without a movement the bot counts as arrived wherever it stands. It is not moved to
    // InitPosition, but Bob brings its height into the bobbing range step by step.
    arrive();
  }
}

void Bots_Tank::RandomeColor() {
  std::vector<std::string> names;
  // The names come from the enum itself, so a new colour joins the draw without a change here. It
  // still needs a case in SetAnimColor, or it would get a black bot's animation.
  for (const auto& member : engine::EnumAscending<BOT_COLOR>()) names.emplace_back(member.name);
  names = RemoveElement(names, "BLACK");
  const std::string& picked =
      names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  p_botColor = engine::EnumParse<BOT_COLOR>(picked).value_or(BOT_COLOR::BLUE);
}

void Bots_Tank::RandomBotType() { p_botType = static_cast<BOT_TYPE>(engine::Random::Range(1, 3)); }

std::vector<std::string> Bots_Tank::RemoveElement(const std::vector<std::string>& names,
                                                  const std::string& name) {
  std::vector<std::string> kept;
  std::copy_if(names.begin(), names.end(), std::back_inserter(kept),
               [&](const std::string& n) { return n != name; });
  return kept;
}

void Bots_Tank::SetAnimColor() {
  switch (p_botColor) {
    case BOT_COLOR::BLUE:
      return ChangeAnimBot("Bot_Color_Tank_SoHai_2", true);
    case BOT_COLOR::PINK:
      return ChangeAnimBot("Bot_Color_Tank_SoHai_3", true);
    case BOT_COLOR::YELLOW:
      return ChangeAnimBot("Bot_Color_Tank_SoHai_1", true);
    // Black is the one colour that leaves this switch without returning, so that the type decides
    // below.
    case BOT_COLOR::BLACK:
      break;
  }
  switch (p_botType) {
    case BOT_TYPE::TYPE_1:
      return ChangeAnimBot("Bot_Dark_Tank_Den_Angry_1", true);
    case BOT_TYPE::TYPE_2:
      return ChangeAnimBot("Bot_Dark_Tank_Den_Angry_2", true);
    case BOT_TYPE::TYPE_3:
    case BOT_TYPE::TYPE_4:
      return ChangeAnimBot("Bot_Dark_Tank_Den_Angry_3", true);
  }
}

void Bots_Tank::ChangeAnimBot(const std::string& name, bool loop) {
  PlaySkeleton(*this, p_skeAnim.get(), p_skeletonRuntime.get(), name, loop, false);
}

void Bots_Tank::AutoSetLayer() {
  // Without a builder the balloon's order is left alone too, since both are set together in
  // ApplyLayer.
  if (!p_autoSortingOrder || !p_skeletonRuntime) return;
  // Lower bots get higher orders. The cast drops the fraction: y = -3.7 gives 3 and y = 2.5 gives
  // -2.
  const int order = static_cast<int>(-transform()->position().y);
  if (p_skeletonRuntime->IsCreated()) {
    ApplyLayer(order);
    return;
  }
  // The order is worked out now and kept for the callback, so bobbing in the meantime does not
  // change it.
  p_skeletonRuntime->OnFinish.Subscribe(this, [self = engine::Ref<Bots_Tank>(this), order] {
    if (self) self->ApplyLayer(order);
  });
}

void Bots_Tank::ApplyLayer(int order) {
  if (p_skeletonRuntime) p_skeletonRuntime->SetSortingOrder(order);
  if (p_balloon) p_balloon->SetLayer(order);
}

void Bots_Tank::HitAmmo() {
  p_onHit = true;
  // A bot can be shot while still flying in, and a running movement would work against the fall.
  if (p_movement) p_movement->Stop();
  MinigameTankManager* manager = MinigameTankManager::Instance();
  // Without a manager the target is the current height, so the first downward step already lands
  // the bot.
  m_hitGroundY = manager != nullptr ? manager->RandomHitGroundHeight() : transform()->position().y;
  if (p_balloon) p_balloon->gameObject()->SetActive(false);
}

void Bots_Tank::Update() {
  if (m_OnScreen && !p_onHit && !p_onGround) Bob(engine::Time::deltaTime());
}

// The bot may pass an end by up to one step, and the next frame only turns it round. With the top
// at 4 and a step of 0.04, it goes from 3.99 to 4.03, then flips m_motionUp without moving.
void Bots_Tank::Bob(float dt) {
  engine::Vector3 at = transform()->position();
  if (m_motionUp) {
    if (at.y < m_startPosition.y) {
      at.y += m_pingPongSpeed * dt;
    } else {
      m_motionUp = false;
    }
  } else {
    if (at.y > m_endPosition.y) {
      at.y -= m_pingPongSpeed * dt;
    } else {
      m_motionUp = true;
    }
  }
  transform()->set_position(at);
}

void Bots_Tank::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  if (p_onHit) {
    Fall(dt);
  } else if (p_onGround) {
    Drift(dt);
  }
}

void Bots_Tank::Fall(float dt) {
  engine::Vector3 at = transform()->position();
  // The step does not grow with time: a p_gravity of 9.8 and a dt of 0.02 give 0.196 units at each
  // step.
  at.y -= p_gravity * dt;
  transform()->set_position(at);
  if (at.y >= m_hitGroundY) return;
  // Both flags change before CheckFinish, so the manager finds this bot already landed. The next
  // FixedUpdate then goes to Drift.
  p_onGround = true;
  p_onHit = false;
  if (MinigameTankManager* manager = MinigameTankManager::Instance()) manager->CheckFinish();
  ChangeAnimBot("Bot_Dark_Tank_Den_Fall", false);
}

void Bots_Tank::Drift(float dt) {
  MinigameTankManager* manager = MinigameTankManager::Instance();
  if (manager == nullptr) return;
  engine::Vector3 at = transform()->position();
  at.x -= manager->p_scrollSpeed * dt;
  transform()->set_position(at);
  // The limit is a fifth beyond half the view: a width of 20 gives 12, so the bot is switched off
  // once x is below -12.
  if (manager->p_cameUtils && at.x < -(manager->p_cameUtils->Width() * 0.5f * 1.2f))
    gameObject()->SetActive(false);
}

void Bots_Tank::OnPointerClick(engine::PointerEventData& /*e*/) {
  // Only arrival is tested here, so taps on falling or landed bots reach OnClickBot as well.
  if (!m_OnScreen) return;
  if (MinigameTankManager* manager = MinigameTankManager::Instance()) manager->OnClickBot(*this);
}

}  // namespace game
