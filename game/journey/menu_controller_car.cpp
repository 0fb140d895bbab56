/*
 * Prepares the menu scene and runs its background voices. Awake claims the shared instance, which
 * vehicle buttons use to ask whether taps are open; Start sets up input and opens taps after a
 * delay. Update works as a countdown: PlaySound starts a voice and refills m_runtime, and the next
 * voice follows once that time has run out.
 */
#include "game/journey/menu_controller_car.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

namespace {

engine::Static<engine::Ref<MenuControllerCar>> g_instace{};

}  // namespace

MenuControllerCar* MenuControllerCar::Instance() { return g_instace.get().get(); }

void MenuControllerCar::Reflect(engine::TypeBuilder<MenuControllerCar>& t) {
  t.Field("circleMenu", &MenuControllerCar::circleMenu, "the wheel whose speed defaults are set at the start")
      .Field("p_raycastUIMain", &MenuControllerCar::p_raycastUIMain, "raycaster of the main canvas")
      .Field("p_raycastDialogRoot", &MenuControllerCar::p_raycastDialogRoot, "raycaster of the dialog root")
      .Field("p_sound_1", &MenuControllerCar::p_sound_1, "background voice 1")
      .Field("p_sound_2", &MenuControllerCar::p_sound_2, "background voice 2")
      .Field("p_sound_3", &MenuControllerCar::p_sound_3, "background voice 3")
      .Field("p_sound_4", &MenuControllerCar::p_sound_4, "background voice 4")
      .Field("p_deltaSound_1", &MenuControllerCar::p_deltaSound_1, "pause after voice 1, seconds")
      .Field("p_deltaSound_2", &MenuControllerCar::p_deltaSound_2, "pause after voice 2, seconds")
      .Field("p_deltaSound_3", &MenuControllerCar::p_deltaSound_3, "pause after voice 3, seconds")
      .Field("p_deltaSound_4", &MenuControllerCar::p_deltaSound_4, "pause after voice 4, seconds")
      .Field("p_loop", &MenuControllerCar::p_loop, "start again with voice 1 after voice 4")
      .Method("RaycastUIMain", &MenuControllerCar::RaycastUIMain)
      .Method("PlaySound", &MenuControllerCar::PlaySound);
}

void MenuControllerCar::Awake() {
  if (Instance() != nullptr) {
    engine::Destroy(this);
    return;
  }
  g_instace = engine::Ref<MenuControllerCar>(this);
}

void MenuControllerCar::OnDestroy() {
  // A duplicate destroyed in Awake also comes through here, so only the registered controller may
  // clear the reference.
  if (Instance() == this) g_instace = engine::Ref<MenuControllerCar>();
}

void MenuControllerCar::Start() {
  if (Instance() != this) return;  // a second copy, on its way out
  m_isPlaySound = true;
  GameManager::Instance()->GameFlow = GAME_FLOW::MENU;
  if (circleMenu) circleMenu->SetSpeedDefault();
  RaycastUIMain();
  // The delayed call tests this reference, so it does nothing if the controller has gone before
  // the second is up.
  engine::Ref<MenuControllerCar> self(this);
  GameUtils::DelayCallBack(*this, kTapGateSeconds, [self] {
    if (self) self->p_isActiveClick = true;
  });
  CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
}

void MenuControllerCar::Update() {
  if (!m_isPlaySound) return;
  // m_runtime begins at 0, so voice 1 starts on the first update after Start.
  if (m_runtime > 0.0f) {
    m_runtime -= engine::Time::deltaTime();
    return;
  }
  PlaySound(m_index);
  // The index moves on after the voice has started. Past 4 it wraps to 1 when looping; otherwise
  // the sequence stops while voice 4 plays on.
  ++m_index;
  if (m_index > 4) {
    if (p_loop) {
      m_index = 1;
    } else {
      m_isPlaySound = false;
    }
  }
}

void MenuControllerCar::PlaySound(int index) {
  const engine::Ref<engine::AudioSource>* sources[] = {&p_sound_1, &p_sound_2, &p_sound_3, &p_sound_4};
  const float pauses[] = {p_deltaSound_1, p_deltaSound_2, p_deltaSound_3, p_deltaSound_4};
  if (index < 1 || index > 4) return;
  const auto slot = static_cast<std::size_t>(index - 1);
  engine::AudioSource* source = sources[slot]->get();
  float length = 0.0f;
  if (source != nullptr) {
    source->Play();
    if (source->clip()) length = source->clip()->length();
  }
  // A 3 s clip with a 2 s pause holds the next voice back for 5 s. A missing source or clip counts
  // as length 0, so its turn lasts just the pause. An index outside 1..4 has returned earlier and
  // leaves the countdown alone.
  m_runtime = length + pauses[slot];
}

void MenuControllerCar::RaycastUIMain() {
  if (p_raycastUIMain) p_raycastUIMain->set_enabled(true);
  if (p_raycastDialogRoot) p_raycastDialogRoot->set_enabled(false);
}

PIMBLE_REGISTER_COMPONENT(MenuControllerCar);

}  // namespace game
