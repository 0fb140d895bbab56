/*
 * Drives the steamroller through its scene in two halves: Update reads the camera, the position
 * and the finger and decides on target, speed and animation, while FixedUpdate moves the car and
 * then the camera. m_PositionCarStop is the point being driven to and m_PositionStopCarMedium the
 * stop opened last; a release shortens the first and the next press restores it from the second.
 * Start has to run before both, since it aims them at the first stop. The opening's shared camera
 * sequence is paused here when the play starts, and arrival at p_Position5 ends the play through
 * m_finish.
 */
#include "game/minigames/construction_food_jeep/steamroller/car_steamroller.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "game/foundation/anim_collection.h"
#include "game/foundation/game_utils.h"
#include "game/journey/stb_loader.h"
#include "game/minigames/construction_food_jeep/steamroller/agitator_car_steamroller.h"
#include "game/minigames/construction_food_jeep/steamroller/stbmg_steamroller.h"
#include "game/minigames/kit/deferred_animation.h"
#include "game/minigames/kit/vector_steps.h"

namespace game {

namespace {
using STEAMROLLER = AnimCollection::STEAMROLLER;

MinigameRegistration<Car_Steamroller> g_instance;

// The enumerators' names double as the skeleton's animation names, so renaming one changes the
// animation asked for.
std::string Name(STEAMROLLER anim) { return std::string(engine::EnumName(anim)); }

// A missing marker reads as the origin, so Update and Arrive test the reference before they
// compare against it.
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->transform()->position() : engine::Vector3{};
}

void Show(const engine::Ref<engine::GameObject>& go) {
  if (go && !go->activeSelf()) go->SetActive(true);
}
}  // namespace

PIMBLE_REGISTER_COMPONENT(Car_Steamroller);

void Car_Steamroller::Reflect(engine::TypeBuilder<Car_Steamroller>& t) {
  t.Field("p_SoundTut", &Car_Steamroller::p_SoundTut, "tutorial voice at the first stop")
      .Field("p_sLoader", &Car_Steamroller::p_sLoader, "the storyboard loader; may be empty")
      .Field("p_PositionStopCamera1", &Car_Steamroller::p_PositionStopCamera1, "where the steamroller starts")
      .Field("p_PositionStopCamera2", &Car_Steamroller::p_PositionStopCamera2,
             "camera x below which the play starts")
      .Field("p_Position3", &Car_Steamroller::p_Position3, "the first stop")
      .Field("p_Position4", &Car_Steamroller::p_Position4, "the mixer stop")
      .Field("p_Position5", &Car_Steamroller::p_Position5, "the finish")
      .Field("p_STB_MG", &Car_Steamroller::p_STB_MG, "the opening, hidden when the play starts")
      .Field("p_Item", &Car_Steamroller::p_Item, "shown when the play starts")
      .Field("p_AgitatorCar", &Car_Steamroller::p_AgitatorCar, "the mixer truck")
      .Field("p_Smoke1", &Car_Steamroller::p_Smoke1, "smoke puff 1")
      .Field("p_Smoke2", &Car_Steamroller::p_Smoke2, "smoke puff 2")
      .Field("p_Smoke3", &Car_Steamroller::p_Smoke3, "smoke puff 3")
      .Field("p_Smoke4", &Car_Steamroller::p_Smoke4, "smoke puff 4")
      .Field("p_DistancePrepareStop", &Car_Steamroller::p_DistancePrepareStop, "slowing zone before a stop")
      .Field("p_DistanceCameraAndCar", &Car_Steamroller::p_DistanceCameraAndCar, "the camera's lead")
      .Field("p_Speed", &Car_Steamroller::p_Speed, "driving speed, units per second")
      .Method("Finish", &Car_Steamroller::Finish)
      .Method("ChangeSceneDecor", &Car_Steamroller::ChangeSceneDecor)
      .Method("LoadSceneSTBFinal", &Car_Steamroller::LoadSceneSTBFinal);
}

Car_Steamroller* Car_Steamroller::ST_Instance() { return g_instance.get(); }

void Car_Steamroller::Awake() {
  if (!g_instance.Register(*this)) return;
  m_SkeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
  m_PlayAudio = gameObject()->GetComponent<PlayAudioCar>();
}

void Car_Steamroller::OnDestroy() { g_instance.Unregister(*this); }

void Car_Steamroller::Start() {
  p_Run = false;
  p_IsTestMouseClick = false;
  m_TestCamera = false;
  m_IsConnectCameraAndCar = false;
  m_IsPrepareStopCar = false;
  m_IsMouseDown = false;
  m_CameraPositionX = 0.0f;
  m_IndexSmoke = 1;
  // FixedUpdate writes this y and z back whenever it moves the camera, so only x follows the
  // steamroller.
  if (const engine::Camera* camera = engine::Camera::main())
    m_PositonCamera = camera->transform()->position();
  m_PositionCar = m_PositionCarStop = m_PositionStopCarMedium = PositionOf(p_Position3);
  if (p_AgitatorCar) m_AgitatorCar_SteamrollerClass = p_AgitatorCar->GetComponent<AgitatorCar_Steamroller>();
  MinigameFinish::UncoverScene();
}

float Car_Steamroller::X() const { return transform()->position().x; }

bool Car_Steamroller::IsRunning() const {
  return m_SkeletonAnimation && m_SkeletonAnimation->AnimationName() == Name(STEAMROLLER::Run);
}

void Car_Steamroller::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  m_CameraPositionX = camera->transform()->position().x;
  if (!m_TestCamera && p_PositionStopCamera2 && m_CameraPositionX < PositionOf(p_PositionStopCamera2).x)
    StartPlay();
  // The paused camera waits for the steamroller to catch up: with the camera at -800 and the
  // default lead of 545 it is taken over once the steamroller reaches -1345.
  if (m_TestCamera && !m_IsConnectCameraAndCar && m_CameraPositionX <= X() + p_DistanceCameraAndCar)
    m_IsConnectCameraAndCar = true;
  const float x = X();
  // With a stop at 500 and the default zone of 20 this fires once from 480 up to just before 500.
  // Arrival below needs the flag set here, and the strict upper bound leaves the stop itself to
  // Arrive.
  if (m_PositionCarStop.x - p_DistancePrepareStop <= x && x < m_PositionCarStop.x && !m_IsPrepareStopCar) {
    m_IsPrepareStopCar = true;
    ChangeAnim(Name(STEAMROLLER::Idle), true);
    p_Speed = kSlowSpeed;
  }
  // Exact equality depends on the move in FixedUpdate ending on the target itself; a stepping rule
  // that halts nearby would not arrive.
  if (x == m_PositionCarStop.x && p_Run && m_IsPrepareStopCar) Arrive();
  if (engine::Input::GetMouseButtonDown(0)) Press();
  if (engine::Input::GetMouseButtonUp(0)) Release();
}

void Car_Steamroller::StartPlay() {
  // Marked at once, so the pan paused here starts the play only once.
  m_TestCamera = true;
  STBMG_Steamroller::ST_SequenceCamera.get().Pause();
  // The move waits for the deferred call, so p_Run stays false until the steamroller has been put
  // at its start.
  GameUtils::DelayOneFrameCallback(*this, [this] {
    transform()->set_position(PositionOf(p_PositionStopCamera1));
    MoveCar(PositionOf(p_Position3), kRollInSpeed);
  });
  if (p_STB_MG) p_STB_MG->SetActive(false);
  Show(p_Item);
}

// Tells the stops apart by x alone, so they must differ in x. The point where a release halts the
// steamroller normally matches none of them; both flags then stay set and nothing else happens.
void Car_Steamroller::Arrive() {
  const float target = m_PositionCarStop.x;
  if (p_Position3 && target == PositionOf(p_Position3).x) {
    m_IsPrepareStopCar = false;
    p_Run = false;
    p_IsTestMouseClick = true;
    if (p_SoundTut) p_SoundTut->Play();
  } else if (p_Position4 && target == PositionOf(p_Position4).x) {
    m_IsPrepareStopCar = false;
    p_Run = false;
    if (m_AgitatorCar_SteamrollerClass) {
      m_AgitatorCar_SteamrollerClass->PlaySoundEngine();
      m_AgitatorCar_SteamrollerClass->ChangeAnim(
          std::string(engine::EnumName(AnimCollection::AGITATOR::DoXiMang)), false);
    }
    // After a halt on a release m_IsPrepareStopCar is still set, so the next approach skips the
    // slowing zone and can get here with Run playing.
    if (IsRunning()) ChangeAnim(Name(STEAMROLLER::Idle), true);
  } else if (p_Position5 && target == PositionOf(p_Position5).x) {
    m_IsPrepareStopCar = false;
    p_Run = false;
    Finish();
  }
}

// Restores the full target after a release cut it short. At the opened stop itself the position
// test fails, so holding does nothing until SetPositionCarStop opens another.
void Car_Steamroller::Press() {
  if (!p_IsTestMouseClick || m_IsMouseDown) return;
  m_IsMouseDown = true;
  m_PositionCarStop = m_PositionStopCarMedium;
  if (X() < m_PositionCarStop.x) MoveCar(m_PositionCarStop, kHoldSpeed);
}

void Car_Steamroller::Release() {
  if (!p_IsTestMouseClick || !m_IsMouseDown) return;
  m_IsMouseDown = false;
  const float x = X();
  // At x 100 with the stop at 500 the target becomes 120; at x 490 the stop is nearer than the
  // roll-on, so the target stays 500 and is not overrun.
  if (m_PositionStopCarMedium.x > x + kRollOn) {
    m_PositionCarStop = {x + kRollOn, m_PositionCar.y, m_PositionCar.z};
    m_PositionCar.x = m_PositionCarStop.x;
  }
  if (IsRunning()) ChangeAnim(Name(STEAMROLLER::Idle), true);
}

void Car_Steamroller::FixedUpdate() {
  if (p_Run) {
    transform()->set_position(VectorSteps::MoveTowards(transform()->position(), m_PositionCarStop,
                                                       p_Speed * engine::Time::fixedDeltaTime()));
  }
  engine::Camera* camera = engine::Camera::main();
  if (!m_IsConnectCameraAndCar || camera == nullptr) return;
  if (camera->transform()->position().x >= 0.0f) return;
  camera->transform()->set_position({X() + p_DistanceCameraAndCar, m_PositonCamera.y, m_PositonCamera.z});
}

// p_Run is left alone, so after arriving at a stop the steamroller waits for a press. A finger
// already down must lift first, because Press returns early while m_IsMouseDown is set.
void Car_Steamroller::SetPositionCarStop(engine::Vector3 stop) {
  m_PositionCarStop = stop;
  m_PositionStopCarMedium = stop;
  p_IsTestMouseClick = true;
}

void Car_Steamroller::MoveCar(engine::Vector3 stop, float speed) {
  ChangeAnim(Name(STEAMROLLER::Run), true);
  m_PositionCarStop = stop;
  p_Speed = speed;
  p_Run = true;
}

// The number of the parsed enumerator picks the sound; a name outside STEAMROLLER still plays its
// animation but starts no sound.
void Car_Steamroller::ChangeAnim(const std::string& name, bool loop) {
  SetAnimationAtEndOfFrame(*this, m_SkeletonAnimation, name, loop, [this, name] {
    const auto anim = engine::EnumParse<STEAMROLLER>(name);
    // The steamroller plays the crane's engine family: no siren.
    if (anim && m_PlayAudio) m_PlayAudio->Play(static_cast<int>(*anim), CAR_TYPE::CRANE);
  });
}

void Car_Steamroller::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr) return;
  engine::GameObject* item = other->gameObject();
  if (item->CompareTag("Item") || !item->activeInHierarchy()) return;
  item->SetActive(false);
  if (p_Smoke1 && p_Smoke2 && p_Smoke3) Smoke(*item);
}

void Car_Steamroller::Smoke(const engine::GameObject& item) {
  // Each puff shows where the last object went flat and hides the one two
  // steps back, so at most two show at a time.
  engine::GameObject* puffs[] = {p_Smoke1.get(), p_Smoke2.get(), p_Smoke3.get(), p_Smoke4.get()};
  // With m_IndexSmoke at 3 the third puff shows and the first hides; at 4 the fourth shows, the
  // second hides and the index wraps to 1.
  const int show = m_IndexSmoke - 1;
  SetPositionAndActiveSmoke(puffs[show], puffs[(show + 2) % 4], item);
  m_IndexSmoke = m_IndexSmoke % 4 + 1;
}

void Car_Steamroller::SetPositionAndActiveSmoke(engine::GameObject* show, engine::GameObject* hide,
                                                const engine::GameObject& item) {
  if (show != nullptr && !show->activeSelf()) {
    show->transform()->set_position(item.transform()->position());
    show->SetActive(true);
  }
  if (hide != nullptr && hide->activeSelf()) hide->SetActive(false);
}

void Car_Steamroller::Finish() { m_finish.Finish(p_sLoader.get(), DecorLoad::Direct); }

// Neither this nor LoadSceneSTBFinal goes through m_finish, so they save nothing and are not
// limited to one call.
void Car_Steamroller::ChangeSceneDecor() { MinigameFinish::LoadDecor(DecorLoad::Direct); }

void Car_Steamroller::LoadSceneSTBFinal() { MinigameFinish::FadeToStoryboardScene(); }

}  // namespace game
