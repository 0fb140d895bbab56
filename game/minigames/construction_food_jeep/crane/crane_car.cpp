/*
 * Drives the crane along the stops of P_ListPosition and ends the play after the last one. Update
 * works from shared state: ST_Index is the stop aimed at, ST_Run lets the crane move, m_Next is
 * true on the way out and false on the way home, and ST_TestSTop turns false at an unserved stop.
 * There the crane waits until a tapped Character_Crane starts a lift, whose completion marks the
 * stop as served so that the next Update drives on. From stops 1 and 3 it returns home to stop 0
 * for the next item; from stop 5 it goes onward.
 */
#include "game/minigames/construction_food_jeep/crane/crane_car.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/scheduler.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/tag_layer_data.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/crane/character_crane.h"
#include "game/minigames/construction_food_jeep/crane/drek_and_boughs_crane.h"
#include "game/minigames/construction_food_jeep/crane/hook.h"
#include "game/minigames/construction_food_jeep/crane/manager_crane.h"
#include "game/minigames/construction_food_jeep/crane/position_item.h"
#include "game/minigames/construction_food_jeep/crane/test_position.h"
#include "game/minigames/kit/vector_steps.h"
#include "game/presentation/bone_spawner.h"

namespace game {

namespace {
using CRANE = AnimCollection::CRANE;

std::string Name(CRANE anim) { return std::string(engine::EnumName(anim)); }

constexpr int kItemStop1 = 1;
constexpr int kItemStop2 = 3;
constexpr int kItemStop3 = 5;
constexpr engine::Vector2 kHookSize{200.0f, 100.0f};

/// The engine-sound code of a driving-crane animation; 0: none.
int SoundCode(const std::string& name) {
  const auto anim = engine::EnumParse<CRANE>(name);
  if (!anim) return 0;
  switch (*anim) {
    case CRANE::Run:
    case CRANE::Stop:
    case CRANE::Idle:
      // The enumerator's own value is the sound code, so renumbering Run, Stop or Idle changes the
      // sound that is asked for.
      return static_cast<int>(*anim);
    case CRANE::Move_Back_Drag:
    case CRANE::Move_Front_Drag:
    case CRANE::Drag_Wood:
    case CRANE::Fun:
      return PlayAudioCar::kCodeMove;
    default:
      return 0;
  }
}

DrekAndBoughs_Crane* FigureOf(const engine::Ref<engine::GameObject>& figure) {
  return figure ? figure->GetComponent<DrekAndBoughs_Crane>() : nullptr;
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(CraneCar);

void CraneCar::Reflect(engine::TypeBuilder<CraneCar>& t) {
  t.Field("p_sLoader", &CraneCar::p_sLoader, "the storyboard loader; may be empty")
      .Field("p_skeAnimSubCrane", &CraneCar::p_skeAnimSubCrane, "the driving crane")
      .Field("P_ListPosition", &CraneCar::P_ListPosition, "the stops in driving order")
      .Field("p_ListItem", &CraneCar::p_ListItem, "the tappable items")
      .Field("p_Mirel", &CraneCar::p_Mirel, "figure of an item without PositionItem")
      .Field("p_Drek", &CraneCar::p_Drek, "DREK's figure")
      .Field("p_Tansu", &CraneCar::p_Tansu, "TANSU's figure")
      .Field("p_Position0", &CraneCar::p_Position0, "moved left when the crane reaches stop 3")
      .Field("p_SetPositionSetSeedCar", &CraneCar::p_SetPositionSetSeedCar,
             "speed mark: left of its x the crane drives forward fast")
      .Field("p_MainCamera", &CraneCar::p_MainCamera, "put on the storyboard at the win")
      .Method("ChangeScene", &CraneCar::ChangeScene)
      .Method("LoadSceneSTBFinal", &CraneCar::LoadSceneSTBFinal);
}

void CraneCar::Awake() {
  m_skeAnimCrane = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_PlayAudio = gameObject()->GetComponent<PlayAudioCar>();
}

void CraneCar::Start() {
  HangHook();
  if (const engine::Camera* camera = engine::Camera::main())
    m_PositionCamera = camera->transform()->position();
  if (p_Position0) {
    const engine::Vector3 at = p_Position0->transform()->position();
    m_Position0_New = {kPosition0MovedX, at.y, at.z};
  }
  // ST_Index and ST_TestSTop are static and outlive the scene, so without this reset a new play
  // would begin with the state of the last one.
  ST_Index = 0;
  ST_TestSTop = true;
  ST_Run = false;
  m_positionStopCar = 0;
  m_positionStopCamara = 1;
  p_IsActiveItem = 0;
  m_IsChangeAnimStop = true;
  m_Next = true;
  m_PosCam = {0.0f, 0.0f, -10.0f};
  m_IsLoadingScene = false;
  // Standing exactly on stop 0 makes the first Update treat the crane as home, which sets it off
  // towards stop 1.
  if (engine::GameObject* home = Stop(0)) transform()->set_position(home->transform()->position());
  // The camera's lead over the crane at stop 1. With the camera at x 2 and the stop at 10 it is
  // -8, so a crane at 12 puts the camera at 4. It needs the camera position read above.
  m_DistanceCamera = m_PositionCamera.x - StopX(1);
  if (m_skeAnimCrane) {
    if (engine::AnimationState* state = m_skeAnimCrane->state())
      state->Complete.Subscribe(this, [this](engine::TrackEntry&) { OnLiftComplete(); });
  }
}

void CraneCar::OnDestroy() {
  // Kills by tag across the whole scheduler, so routines that other objects started under this tag
  // end too.
  engine::Engine::current().scheduler().KillAll(CTagLayerData::SCHED_CAN_BE_KILLED_TAG);
}

BoneSpawner* CraneCar::GetBoneSpawner() {
  if (!m_BoneSpawner) m_BoneSpawner = gameObject()->GetComponent<BoneSpawner>();
  return m_BoneSpawner.get();
}

void CraneCar::HangHook() {
  BoneSpawner* spawner = GetBoneSpawner();
  if (spawner == nullptr) return;
  auto hang = [this] {
    if (BoneSpawner* s = GetBoneSpawner(); s != nullptr && s->LastBone() != nullptr)
      AddBoneChild(s->LastBone());
  };
  // The bones may be built before or after this Start, so the hook is hung at once or when
  // OnFinish fires.
  if (spawner->IsFinish()) {
    hang();
  } else {
    spawner->OnFinish.Subscribe(this, hang);
  }
}

void CraneCar::AddBoneChild(engine::GameObject* boneParent) {
  // An existing hook is kept, so a repeated call does not add a second one.
  if (boneParent == nullptr || m_hook) return;
  engine::GameObject* hook = engine::GameObject::Create("Hook", boneParent->transform());
  hook->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
  hook->AddComponent<engine::SpriteRenderer>();
  hook->AddComponent<engine::BoxCollider2D>()->set_size(kHookSize);
  // A kinematic body is not pulled by gravity, so the hook stays with its parent bone while still
  // having a collider.
  hook->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  m_hook = hook->AddComponent<Hook>();
  m_hook->p_Car = gameObject();
}

engine::GameObject* CraneCar::Stop(int index) const {
  if (P_ListPosition.empty()) return nullptr;
  const int last = static_cast<int>(P_ListPosition.size()) - 1;
  // Out-of-range indices are clamped: in a list of four, Stop(5) gives entry 3 and Stop(-1) gives
  // entry 0. The result is null for an empty list or an empty entry.
  return P_ListPosition[static_cast<std::size_t>(std::clamp(index, 0, last))].get();
}

float CraneCar::StopX(int index) const {
  const engine::GameObject* stop = Stop(index);
  // A missing stop reports the crane's own x, so it counts as already reached instead of blocking
  // the drive.
  return stop != nullptr ? stop->transform()->position().x : X();
}

float CraneCar::X() const { return transform()->position().x; }

bool CraneCar::IsStopComplete(int index) const {
  const engine::GameObject* stop = Stop(index);
  const TestPosition* marker = stop != nullptr ? stop->GetComponent<TestPosition>() : nullptr;
  // A stop without a TestPosition counts as complete, so the crane passes through it without
  // waiting for a lift.
  return marker == nullptr || marker->p_Complete;
}

void CraneCar::Update() {
  // Once the finish has begun the crane's state is frozen, which also keeps Finish from running
  // again.
  if (m_IsLoadingScene) return;
  if (ManagerCrane::ST_IsSetId) {
    // The flag is lowered before the items are grouped, because InitItem appends to its lists and
    // a second run would enter the figures twice.
    ManagerCrane::ST_IsSetId = false;
    SetInitItem();
  }
  if (P_ListPosition.empty()) return;
  const float x = X();
  const bool fast =
      p_SetPositionSetSeedCar && x < p_SetPositionSetSeedCar->transform()->position().x && m_Next;
  p_Speed = fast ? kSpeedFast : kSpeed;
  FollowCamera(x);
  // AtHome has to come before Arrive. In the frame the crane gets back, Arrive still sees m_Next
  // false and calls ArriveHome; in the next frame AtHome sets it true and Arrive sends the crane
  // out, so ArriveHome runs once per return.
  if (x == StopX(m_positionStopCar)) AtHome();
  if (ST_Run) Drive();
  Approach();
  Arrive();
}

void CraneCar::FollowCamera(float x) {
  engine::Camera* camera = engine::Camera::main();
  // The camera follows strictly between the two marks. The left mark moves from stop 1 to stop 3
  // once stop 3 is reached, so the camera then stays put during the trip home and back.
  if (camera == nullptr || x <= StopX(m_positionStopCamara) || x >= StopX(kItemStop3)) return;
  m_PositionCamera.x = x + m_DistanceCamera;
  camera->transform()->set_position(m_PositionCamera);
}

void CraneCar::AtHome() {
  m_Next = true;
  // Arms the wait at the next unserved stop; ArriveUnserved does nothing until the crane has been
  // home again.
  ST_TestSTop = true;
  ChangeAnimSubCrane(Name(CRANE::Run), true);
  engine::Transform* self = transform();
  for (std::size_t i = 0; i < self->childCount(); ++i) {
    engine::GameObject* child = self->GetChild(i)->gameObject();
    if (child->name() == "ShadowItem" && child->activeSelf()) child->SetActive(false);
  }
}

void CraneCar::Drive() {
  const engine::GameObject* stop = Stop(ST_Index);
  if (stop == nullptr) return;
  transform()->set_position(VectorSteps::MoveTowards(transform()->position(), stop->transform()->position(),
                                                     p_Speed * engine::Time::deltaTime()));
}

void CraneCar::Approach() {
  const float x = X();
  const float target = StopX(ST_Index);
  // Plays the braking animation inside the last kStopAnimDistance before an unserved stop, on the
  // way out. m_IsChangeAnimStop limits it to one start per approach, and Arrive sets it again.
  if (!(target - kStopAnimDistance < x && x < target) || !m_Next || IsStopComplete(ST_Index) ||
      !m_IsChangeAnimStop)
    return;
  m_IsChangeAnimStop = false;
  ChangeAnimSubCrane(Name(CRANE::Stop), false);
}

void CraneCar::Arrive() {
  const int index = ST_Index;
  // The comparison is exact, so the step in Drive must end on the stop's own x and not merely
  // close to it.
  if (X() != StopX(index)) return;
  ST_Run = false;
  m_IsChangeAnimStop = true;
  if (!IsStopComplete(index)) {
    ArriveUnserved(index);
  } else if (m_Next) {
    if (index + 1 < static_cast<int>(P_ListPosition.size())) {
      ST_Run = true;
      ST_Index = index + 1;
    } else {
      Finish();
    }
  } else if (index <= m_positionStopCar) {
    ArriveHome();
  } else {
    // On the way home the crane steps back one stop at a time: from 3 it heads for 2, then 1, then
    // 0.
    ST_Run = true;
    ST_Index = index - 1;
  }
}

void CraneCar::ArriveUnserved(int index) {
  // Arrive calls this in each frame the crane waits; the flag lets the arrival steps run once and
  // opens the item to taps.
  if (!ST_TestSTop) return;
  ST_TestSTop = false;
  // Stops 1 and 3 turn the crane back after their lift. Stop 5 leaves m_Next true, so the crane
  // then goes on to the next stop or to Finish.
  if (index == kItemStop1 || index == kItemStop2) m_Next = false;
  if (index == kItemStop2) {
    m_positionStopCamara = kItemStop2;
    if (p_Position0) p_Position0->transform()->set_position(m_Position0_New);
  }
  if (index == kItemStop3) {
    ActiveListItems(p_ListItem2, false);
    ActiveListItems(p_ListItem1, false);
  }
}

void CraneCar::ArriveHome() {
  // p_IsActiveItem is 1 after SetInitItem. The first return shows the figures of stop 3 and makes
  // it 2, the second shows those of stop 5 and makes it 3, and later returns show nothing new.
  if (p_IsActiveItem == 1 || p_IsActiveItem == 2) {
    ActiveListItems(p_IsActiveItem == 1 ? p_ListItem2 : p_ListItem3, true);
    ++p_IsActiveItem;
  }
  if (m_holding) m_holding->SetActive(false);
}

void CraneCar::OnLiftComplete() {
  if (!m_skeAnimCrane) return;
  m_NameAnimActive = m_skeAnimCrane->AnimationName();
  const auto anim = engine::EnumParse<CRANE>(m_NameAnimActive);
  // The looped drive animations complete as well; they and unknown names fall through without
  // touching the stop.
  if (!anim) return;
  const std::string forward = Name(CRANE::Move_Front_Drag);
  const std::string back = Name(CRANE::Move_Back_Drag);
  switch (*anim) {
    case CRANE::Drag_Mirel:
    case CRANE::Drag_Wood:
      // ST_Index still names the stop of the lift here, because Arrive does not change it until
      // the stop is complete.
      CompleteStop();
      ChangeAnimCrane(m_Next ? forward : back, true);
      if (*anim == CRANE::Drag_Wood) {
        if (DrekAndBoughs_Crane* drek = FigureOf(p_Drek))
          drek->ChangeAnimCharacter(
              std::string(engine::EnumName(AnimCollection::DREK_CRANE::Drek_QuayMongMong_Up)), false,
              kFigureDelay);
      }
      break;
    case CRANE::Drag_Bell:
      CompleteStop();
      ChangeAnimCrane(m_Next ? back : forward, true);
      if (DrekAndBoughs_Crane* tansu = FigureOf(p_Tansu)) {
        tansu->ChangeAnimCharacter(std::string(engine::EnumName(AnimCollection::TANSU_DECOR::Decor_Car_Fun)),
                                   true, kFigureDelay);
        tansu->SetSortingOrder(kTansuSortingOrder);
      }
      break;
    default:
      break;
  }
}

void CraneCar::CompleteStop() {
  engine::GameObject* stop = Stop(ST_Index);
  if (TestPosition* marker = stop != nullptr ? stop->GetComponent<TestPosition>() : nullptr)
    marker->p_Complete = true;
}

void CraneCar::Finish() {
  // Set first so that Update no longer moves the crane or the camera while the finish runs.
  m_IsLoadingScene = true;
  if (p_MainCamera) p_MainCamera->transform()->set_position(m_PosCam);
  m_finish.Finish(p_sLoader.get(), DecorLoad::Direct);
}

// Puts the action off by a frame, so an animation asked for by OnLiftComplete is not swapped
// inside the Complete callback itself.
void CraneCar::Defer(std::function<void()> action) {
  // A crane hidden with the finished play has nothing left to show.
  if (gameObject()->activeInHierarchy()) GameUtils::DelayOneFrameCallback(*this, std::move(action));
}

// Shows the crane's own skeleton, used for lifts and loaded drives, and hides the driving crane.
// ChangeAnimSubCrane does the reverse, so one of the two is seen at a time.
void CraneCar::ChangeAnimCrane(const std::string& name, bool loop) {
  Defer([this, name, loop] {
    if (m_skeAnimCrane) {
      m_skeAnimCrane->set_enabled(true);
      m_skeAnimCrane->renderer().enabled = true;
      if (engine::AnimationState* state = m_skeAnimCrane->state()) {
        state->ClearTracks();
        state->SetAnimation(0, name, loop);
      }
    }
    if (p_skeAnimSubCrane) p_skeAnimSubCrane->gameObject()->SetActive(false);
  });
}

void CraneCar::ChangeAnimSubCrane(const std::string& name, bool loop) {
  Defer([this, name, loop] {
    if (p_skeAnimSubCrane) {
      p_skeAnimSubCrane->gameObject()->SetActive(true);
      if (engine::AnimationState* state = p_skeAnimSubCrane->state()) state->SetAnimation(0, name, loop);
    }
    if (m_skeAnimCrane) {
      m_skeAnimCrane->renderer().enabled = false;
      m_skeAnimCrane->set_enabled(false);
    }
    // Code 0 leaves the sound as it is.
    if (const int code = SoundCode(name); code != 0 && m_PlayAudio) m_PlayAudio->Play(code, CAR_TYPE::CRANE);
  });
}

void CraneCar::InitItem() {
  for (const engine::Ref<engine::GameObject>& item : p_ListItem) {
    const Character_Crane* tappable = item ? item->GetComponent<Character_Crane>() : nullptr;
    if (tappable == nullptr) continue;
    engine::GameObject* figure = p_Mirel.get();
    // An item's own PositionItem decides its figure, even when that figure is empty; p_Mirel
    // serves items without one.
    if (const PositionItem* place = item->GetComponent<PositionItem>()) figure = place->Character.get();
    if (figure == nullptr) continue;
    switch (tappable->p_ID) {
      case kItemStop1:
        p_ListItem1.emplace_back(figure);
        break;
      case kItemStop2:
        p_ListItem2.emplace_back(figure);
        break;
      case kItemStop3:
        p_ListItem3.emplace_back(figure);
        break;
      default:
        break;
    }
  }
}

// Needs the final p_ID of the items, since InitItem groups their figures by it. Afterwards the
// figures of stops 3 and 5 are hidden and those of stop 1 stay as they were.
void CraneCar::SetInitItem() {
  InitItem();
  ActiveListItems(p_ListItem3, false);
  ActiveListItems(p_ListItem2, false);
  ++p_IsActiveItem;
}

void CraneCar::ActiveListItems(const std::vector<engine::Ref<engine::GameObject>>& items, bool value) {
  for (const engine::Ref<engine::GameObject>& item : items) {
    if (item) item->SetActive(value);
  }
}

void CraneCar::ChangeScene() { MinigameFinish::LoadDecor(DecorLoad::Direct); }

void CraneCar::LoadSceneSTBFinal() { MinigameFinish::FadeToStoryboardScene(); }

}  // namespace game
