/*
 * Runs the truck's two skeletons, its tween toward the bin and the count of flung bots that frees
 * the road. A trigger contact stops the road through the flag held by MoveBG_Garbage; that same
 * flag lets bots be grabbed, and CountFlungBot clears it after a full group. Animation requests go
 * through routines that act at the end of the frame, switching one skeleton on and the other off.
 * The arm can be equipped only once the bone spawner has finished, so Start either equips it at
 * once or waits for the spawner's signal.
 */
#include "game/minigames/road_rescue/garbage_truck/garbage_car.h"

#include <utility>

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/minigames/road_rescue/garbage_truck/trigger_domp_garbage.h"
#include "game/minigames/road_rescue/two_tile_road/move_bg_garbage.h"

namespace game {

namespace {
engine::Static<engine::Ref<Garbage_Car>> g_instance;
engine::Static<engine::Ref<engine::BoxCollider2D>> g_box;
engine::Static<bool> g_coliD{false};
engine::Static<bool> g_carStop{false};

/// The engine-sound code of a driving animation ("Run" -1, "Idle" -2), or 0.
int SoundCode(const std::string& name) {
  // A name that does not parse gives 0, as does a value other than -1 and -2; the caller then
  // plays no engine sound.
  const auto anim = engine::EnumParse<AnimCollection::GARBAGE_TRUCK>(name);
  const int code = anim ? static_cast<int>(*anim) : 0;
  return (code == -1 || code == -2) ? code : 0;
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(Garbage_Car);

Garbage_Car* Garbage_Car::ST_Instance() { return g_instance.get().get(); }
engine::Ref<engine::BoxCollider2D>& Garbage_Car::ST_Box2D() { return g_box.get(); }
bool& Garbage_Car::ST_ColiD() { return g_coliD.get(); }
bool& Garbage_Car::ST_CarStop() { return g_carStop.get(); }

void Garbage_Car::Reflect(engine::TypeBuilder<Garbage_Car>& t) {
  t.Field("p_CountBotsActive", &Garbage_Car::p_CountBotsActive, "bots to fling before the road runs on")
      .Field("p_Item", &Garbage_Car::p_Item, "the item-group counter")
      .Field("p_skeAnimSubTrashCar", &Garbage_Car::p_skeAnimSubTrashCar, "the driving skeleton")
      .Field("p_triggerZone", &Garbage_Car::p_triggerZone, "the zone whose exit starts the lift")
      .Field("p_ListItem", &Garbage_Car::p_ListItem, "the item groups shown after the bot groups");
}

void Garbage_Car::Awake() {
  // The first truck to wake keeps the slot while it lives; OnDestroy empties it only when the
  // truck being destroyed is the holder.
  if (!g_instance.get()) g_instance = engine::Ref<Garbage_Car>(this);
  p_SkeletoneAnimation_Garbage = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_PlayAudio = gameObject()->GetComponent<PlayAudioCar>();
}

void Garbage_Car::OnDestroy() {
  if (g_instance.get().get() == this) g_instance = engine::Ref<Garbage_Car>();
  GameUtils::CleanMemory();
}

void Garbage_Car::Start() {
  ST_ColiD() = false;
  engine::tween::Kill(transform());
  ChangeAnimSubGarbage(std::string(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Run)), true);
  BoneSpawner* spawner = GetBoneSpawner();
  if (spawner == nullptr) return;
  // The spawner may finish before or after this Start. Checking first covers a signal that has
  // already gone out, which a subscription alone would miss.
  if (spawner->IsFinish()) {
    if (spawner->LastBone() != nullptr) SetBoneChild(spawner->LastBone());
    return;
  }
  spawner->OnFinish.Subscribe(this, [this] {
    if (m_BoneSpawner && m_BoneSpawner->LastBone() != nullptr) SetBoneChild(m_BoneSpawner->LastBone());
  });
}

BoneSpawner* Garbage_Car::GetBoneSpawner() {
  if (!m_BoneSpawner) m_BoneSpawner = gameObject()->GetComponent<BoneSpawner>();
  return m_BoneSpawner.get();
}

void Garbage_Car::SetBoneChild(engine::GameObject* armEnd) {
  // Equips once: m_arm is set below, so a second call adds no further box, body or zone callback.
  if (armEnd == nullptr || m_arm) return;
  auto* box = armEnd->AddComponent<engine::BoxCollider2D>();
  box->set_isTrigger(true);
  box->set_size({kArmBoxWidth, kArmBoxHeight});
  box->set_offset({0.0f, kArmBoxDrop});
  // The box starts switched off, so the arm can't touch anything until Item_Garbage enables it
  // through ST_Box2D after the bin's animation.
  box->set_enabled(false);
  ST_Box2D() = engine::Ref<engine::BoxCollider2D>(box);
  armEnd->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  auto* arm = armEnd->AddComponent<TriggerDompGarbage>();
  m_arm = engine::Ref<TriggerDompGarbage>(arm);
  if (p_triggerZone) {
    // The zone keeps this callback, and the arm may be destroyed before the zone, so the callback
    // holds a reference it can test instead of a bare pointer.
    engine::Ref<TriggerDompGarbage> weak(arm);
    p_triggerZone->AppendTriggerExit([weak](engine::Collider2D* other) {
      if (weak) weak->StopCarEvent(other);
    });
  }
}

// Before the arm is equipped this is false, so RoadRun and RoadIdle pass their requests on.
bool Garbage_Car::HeldAtBin() const { return m_arm && m_arm->m_Stop; }

void Garbage_Car::RoadRun() {
  // While the arm works at the bin the road's stop and restart are the
  // arm's own: a driving request would switch the arm's skeleton off.
  if (HeldAtBin()) return;
  ChangeAnimSubGarbage(std::string(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Run)), true);
}

void Garbage_Car::RoadIdle() {
  if (HeldAtBin()) return;
  ChangeAnimSubGarbage(std::string(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Idle)), true);
}

void Garbage_Car::ChangeAnimSubGarbage(const std::string& _Name, bool _Loop) {
  // A request made while the truck is inactive is dropped, not kept for later.
  if (gameObject()->activeInHierarchy()) StartRoutine(SubAnimationAtEndOfFrame(_Name, _Loop));
}

void Garbage_Car::ChangeAnimGarbage(const std::string& _Name, bool _Loop) {
  if (gameObject()->activeInHierarchy()) StartRoutine(MainAnimationAtEndOfFrame(_Name, _Loop));
}

// The name is taken by value because the routine outlives the call: callers pass temporary
// strings, and a reference would dangle after the wait.
engine::Routine Garbage_Car::SubAnimationAtEndOfFrame(std::string name, bool loop) {
  co_await engine::WaitEndOfFrame{};
  if (p_skeAnimSubTrashCar) {
    p_skeAnimSubTrashCar->gameObject()->SetActive(true);
    if (p_skeAnimSubTrashCar->state() != nullptr) p_skeAnimSubTrashCar->state()->SetAnimation(0, name, loop);
  }
  // The main skeleton sits on the truck's own object, so only the component is switched off;
  // deactivating the object would take the whole truck with it.
  if (p_SkeletoneAnimation_Garbage) p_SkeletoneAnimation_Garbage->set_enabled(false);
  const int code = SoundCode(name);
  if (m_PlayAudio && code != 0) m_PlayAudio->Play(code, CAR_TYPE::GARBAGE_TRUCK);
}

engine::Routine Garbage_Car::MainAnimationAtEndOfFrame(std::string name, bool loop) {
  co_await engine::WaitEndOfFrame{};
  if (p_SkeletoneAnimation_Garbage) {
    p_SkeletoneAnimation_Garbage->set_enabled(true);
    if (engine::AnimationState* state = p_SkeletoneAnimation_Garbage->state()) {
      // Sets normal speed again in case the state was slowed or halted earlier.
      state->timeScale = 1.0f;
      state->SetAnimation(0, name, loop);
    }
  }
  if (p_skeAnimSubTrashCar) p_skeAnimSubTrashCar->gameObject()->SetActive(false);
}

void Garbage_Car::MoveCarGarbage(float _PositionX, float Speed) {
  ChangeAnimSubGarbage(std::string(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Run)), true);
  // A second drive beside the first would push the truck twice as far.
  m_SequenceCar.Kill();
  m_SequenceCar = engine::tween::Sequence::Create();
  m_SequenceCar.Append(engine::tween::MoveX(transform(), _PositionX, Speed)).SetTarget(this);
}

// Unlike RoadIdle this does not ask HeldAtBin, so it also works while the arm holds the truck. The
// drive is paused, not killed, so PlayCarGarBage can finish the rest of it.
void Garbage_Car::StopCarGarBage() {
  ChangeAnimSubGarbage(std::string(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Idle)), true);
  m_SequenceCar.Pause();
}

void Garbage_Car::PlayCarGarBage() {
  ChangeAnimSubGarbage(std::string(engine::EnumName(AnimCollection::GARBAGE_TRUCK::Run)), true);
  m_SequenceCar.Play();
}

// The counter is stored even when no group matches. Index 2 shows p_ListItem[0] and index 3 shows
// p_ListItem[1]; index 1 gives group -1 and shows nothing.
void Garbage_Car::SetActiveItem(int _Index) {
  p_Item = _Index;
  const int group = _Index - 2;
  if (group < 0 || group >= static_cast<int>(p_ListItem.size())) return;
  engine::GameObject* item = p_ListItem[static_cast<std::size_t>(group)].get();
  if (item != nullptr && !item->activeSelf()) item->SetActive(true);
}

// The first group takes the count 3, 2, 1, 0; then p_Item goes from 1 to 2, the first later group
// appears, the road runs and the count restarts at 2. Two more flings bring p_Item to 3 and show
// the next group. From then on a finished group only frees the road.
void Garbage_Car::CountFlungBot() {
  --p_CountBotsActive;
  if (p_CountBotsActive != 0) return;
  if (p_Item == 1) {
    SetActiveItem(2);
  } else if (p_Item == 2) {
    SetActiveItem(3);
  }
  MoveBG_Garbage::p_StopBG() = false;
  p_CountBotsActive = kLaterGroupBots;
}

// Bots are renamed at their release, so one that crosses the stop box on its way out, or has gone
// back to its place, does not stop the road again.
void Garbage_Car::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || other->gameObject()->name() == p_NameBotFly) return;
  ST_ColiD() = true;
  MoveBG_Garbage::p_StopBG() = true;
}

}  // namespace game
