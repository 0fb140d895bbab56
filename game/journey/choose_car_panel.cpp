/*
 * Deals vehicle figures onto the answer buttons, judges taps and leads a right one to the puzzle
 * scene. Start runs Setup, where Init deals the figures before the asking character is chosen;
 * both the dealing and the judging read the wanted vehicle from GameManager. OnClickCar passes a
 * tap to ChooseRight or ChooseWrong. A right pick is a chain: the voice clip plays out, then the
 * character's right animation runs, and its completion calls ChangeScene. m_ListIndexBtn records
 * which buttons can still send a figure off.
 */
#include "game/journey/choose_car_panel.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ChooseCarPanel);

namespace {

engine::Static<engine::Ref<ChooseCarPanel>> g_instance{};

void PlaySound(const std::string& name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayNewSoundV1(name, 1.0f, false, true, nullptr);
}

template <typename T>
void RemoveAt(std::vector<T>& list, int index) {
  list.erase(list.begin() + index);
}

}  // namespace

ChooseCarPanel* ChooseCarPanel::Instance() { return g_instance.get().get(); }

void ChooseCarPanel::Reflect(engine::TypeBuilder<ChooseCarPanel>& t) {
  t.Field("p_mainCam", &ChooseCarPanel::p_mainCam, "camera whose background is set at the first frame")
      .Field("p_mainCamColor", &ChooseCarPanel::p_mainCamColor, "the camera's background colour")
      .Field("p_chars", &ChooseCarPanel::p_chars, "the scene's asking characters")
      .Field("p_charChooseCar", &ChooseCarPanel::p_charChooseCar, "the asking character when none matches")
      .Field("p_onScreenCar", &ChooseCarPanel::p_onScreenCar, "vehicle figures placed in the scene")
      .Field("p_carTemplates", &ChooseCarPanel::p_carTemplates, "figures copied when too few are placed")
      .Field("p_buttons", &ChooseCarPanel::p_buttons, "the answer buttons")
      .Field("p_audioTut", &ChooseCarPanel::p_audioTut, "source of the vehicle's voice")
      .Field("p_voiceCar", &ChooseCarPanel::p_voiceCar, "the voice played on a right pick")
      .Method("PlayVoiceCar", &ChooseCarPanel::PlayVoiceCar)
      .Method("Init", &ChooseCarPanel::Init)
      .Method("InitCar", &ChooseCarPanel::InitCar);
}

void ChooseCarPanel::Awake() {
  if (Instance() != nullptr && Instance() != this) {
    engine::Destroy(gameObject());
    return;
  }
  g_instance = engine::Ref<ChooseCarPanel>(this);
}

void ChooseCarPanel::OnDestroy() {
  if (routine) StopRoutine(routine);
  // A duplicate destroyed in Awake passes here too and must leave the first panel registered.
  if (Instance() == this) g_instance = engine::Ref<ChooseCarPanel>();
}

void ChooseCarPanel::Start() {
  GameManager* game = GameManager::Instance();
  const CHARACTER_ENUM character = game->CharacterName;
  game->GameFlow = GAME_FLOW::CHOOSE_CAR;
  if (p_mainCam) p_mainCam->set_backgroundColor(p_mainCamColor);
  Setup(character, game->CarType);
}

void ChooseCarPanel::Setup(CHARACTER_ENUM character, CAR_TYPE /*carType*/) {
  Init();
  SetupCharacter(character);
  // An index not in this list counts in ChooseWrong as already tapped, so the list must hold the
  // index of each button in use.
  m_ListIndexBtn = {1, 2, 3};
  PlaySound("Choose-car");
}

void ChooseCarPanel::SetupCharacter(CHARACTER_ENUM character) {
  if (p_chars.size() == 1) {
    p_charChooseCar = p_chars.front();
  } else {
    for (const auto& c : p_chars) {
      // There is no break: with several matches the last one wins, and with none the character set
      // in the scene data stays.
      if (c && c->p_character == character) p_charChooseCar = c;
    }
  }
  if (!p_charChooseCar) return;
  p_charChooseCar->gameObject()->SetActive(true);
  // The change is relative, so each further call of Setup would lower the character by one more.
  if (p_charChooseCar->p_skeAnim) p_charChooseCar->p_skeAnim->renderer().sortingOrder -= 1;
}

void ChooseCarPanel::Init() {
  for (const auto& car : p_onScreenCar) {
    if (car) car->HideCar();
  }
  if (p_onScreenCar.size() < p_buttons.size()) InitCar();
  // Dealing takes entries out of these copies, so p_buttons and p_onScreenCar stay whole. The
  // wanted vehicle goes first, or a random deal could use up its figure; what is left in cars has
  // no button and is hidden.
  std::vector<engine::Ref<ButtonChooseCar>> buttons = GameUtils::CloneList(p_buttons);
  std::vector<engine::Ref<CarTruck>> cars = GameUtils::CloneList(p_onScreenCar);
  SetMainCar(buttons, cars);
  SetSubCar(buttons, cars);
  for (const auto& car : cars) {
    if (car) car->HideCar();
  }
}

void ChooseCarPanel::InitCar() {
  // The min keeps the unsigned subtraction from wrapping: 3 buttons and 1 figure give 2, 3 buttons
  // and 5 figures give 0.
  const std::size_t missing = p_buttons.size() - std::min(p_buttons.size(), p_onScreenCar.size());
  for (std::size_t i = 0; i < missing; ++i) {
    // Fewer templates than missing figures: the extra buttons stay empty.
    std::erase_if(p_carTemplates, [](const engine::Ref<CarTruck>& t) { return !t; });
    if (p_carTemplates.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(p_carTemplates.size()));
    const engine::Ref<CarTruck> source = p_carTemplates[static_cast<std::size_t>(pick)];
    // A used template leaves the member list itself, so it is copied at most once, also across
    // later calls.
    RemoveAt(p_carTemplates, pick);
    engine::GameObject* copy = engine::Instantiate(*source->gameObject());
    copy->SetActive(true);
    if (CarTruck* figure = copy->GetComponent<CarTruck>()) p_onScreenCar.emplace_back(figure);
  }
}

void ChooseCarPanel::SetMainCar(std::vector<engine::Ref<ButtonChooseCar>>& buttons,
                                std::vector<engine::Ref<CarTruck>>& cars) {
  if (buttons.empty()) return;
  const int pick = engine::Random::Range(0, static_cast<int>(buttons.size()));
  const engine::Ref<ButtonChooseCar> button = buttons[static_cast<std::size_t>(pick)];
  // The button leaves the list before the search, so when no figure matches, SetSubCar does not
  // fill it either.
  RemoveAt(buttons, pick);
  const CAR_TYPE wanted = GameManager::Instance()->CarType;
  const auto match = std::find_if(cars.begin(), cars.end(),
                                  [wanted](const auto& car) { return car && car->p_carType == wanted; });
  if (match == cars.end() || !button) return;
  // The figure is copied out first, because erase invalidates match.
  button->p_car = *match;
  cars.erase(match);
  button->ShowCar();
}

void ChooseCarPanel::SetSubCar(std::vector<engine::Ref<ButtonChooseCar>>& buttons,
                               std::vector<engine::Ref<CarTruck>>& cars) {
  // With empty entries gone, each random pick hits a figure; the list shrinks with each deal, down
  // to the break below.
  std::erase_if(cars, [](const engine::Ref<CarTruck>& car) { return !car; });
  for (const auto& button : buttons) {
    if (cars.empty()) break;
    if (!button) continue;
    const int pick = engine::Random::Range(0, static_cast<int>(cars.size()));
    button->p_car = cars[static_cast<std::size_t>(pick)];
    RemoveAt(cars, pick);
    button->ShowCar();
  }
  buttons.clear();
}

int ChooseCarPanel::IndexOf(const ButtonChooseCar& button) const {
  const std::string& name = button.gameObject()->name();
  const std::size_t underscore = name.find('_');
  if (underscore != std::string::npos) {
    const std::string_view rest = std::string_view(name).substr(underscore + 1);
    // Only the part between the first underscore and the next counts: "Btn_2" and "Btn_2_x" both
    // give 2, while "Btn_x" or "My_Btn_2" does not parse and falls back to the button's place in
    // p_buttons.
    const std::string_view digits = rest.substr(0, rest.find('_'));
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return index;
  }
  for (std::size_t i = 0; i < p_buttons.size(); ++i) {
    if (p_buttons[i].get() == &button) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool ChooseCarPanel::CheckCarType(CAR_TYPE carType) const {
  return carType == GameManager::Instance()->CarType;
}

void ChooseCarPanel::OnClickCar(CarTruck* car, ButtonChooseCar* button) {
  if (car == nullptr || button == nullptr) return;
  if (p_audioTut) p_audioTut->Stop();
  if (p_charChooseCar) {
    if (p_charChooseCar->p_soundAnimController) p_charChooseCar->p_soundAnimController->UnMute();
    // The waiting prompts fall silent for good.
    for (const auto& prompt : p_charChooseCar->audioPlayerTemps) {
      if (!prompt) continue;
      prompt->p_unmuteAfter = -1.0f;
      prompt->Mute();
    }
  }
  const int index = IndexOf(*button);
  // Only the type is compared, so a figure of the wanted vehicle is right whichever button it sits
  // on.
  if (CheckCarType(car->p_carType)) {
    ChooseRight(*car, index);
  } else {
    ChooseWrong(*car, *button, index);
  }
}

void ChooseCarPanel::ChooseRight(CarTruck& car, int index) {
  // Nothing in this class sets the flag back, so isChoosed() stays true from here on.
  m_isChoosed = true;
  PlaySound("Success-Cute");
  const CAR_TYPE carType = car.p_carType;
  if (!p_charChooseCar) {
    ChangeScene(carType);
    return;
  }
  car.SetAnimFun();
  car.ShowEffect();
  // The bounce scales the parent slot, not the figure: a scale of 1.0 grows to 1.4 in 0.35 s,
  // holds for 0.5 s and shrinks back in 0.35 s, 1.2 s in all.
  if (engine::Transform* slot = car.transform()->parent()) {
    const engine::Vector3 scale = slot->localScale();
    engine::tween::Sequence::Create()
        .Append(engine::tween::Scale(slot, scale * kBounceScale, kBounceSeconds))
        .AppendInterval(kBounceHoldSeconds)
        .Append(engine::tween::Scale(slot, scale, kBounceSeconds));
  }
  PlayVoiceCar();
  std::erase(m_ListIndexBtn, index);
  engine::Ref<ChooseCarPanel> self(this);
  // This is set before the answer is played, since the character calls it when the right animation
  // completes.
  p_charChooseCar->SetOnCorrect([self, carType] {
    if (self) self->ChangeScene(carType);
  });
  // The character's animation sounds are muted while the vehicle's voice plays; without a clip the
  // delay is 0.
  if (p_charChooseCar->p_soundAnimController) p_charChooseCar->p_soundAnimController->Mute();
  const float voiceSeconds = p_voiceCar ? p_voiceCar->length() : 0.0f;
  GameUtils::DelayCallBack(*this, voiceSeconds, [self] {
    // The panel or the character may be gone when the delay ends.
    if (!self || !self->p_charChooseCar) return;
    if (self->p_charChooseCar->p_soundAnimController) self->p_charChooseCar->p_soundAnimController->UnMute();
    self->p_charChooseCar->ChooseCorrect();
  });
}

void ChooseCarPanel::ChooseWrong(CarTruck& car, ButtonChooseCar& button, int index) {
  if (!p_charChooseCar) return;
  PlaySound("fall");
  // A repeated tap of the same button skips this block but still plays the sound and asks the
  // character to react.
  if (std::find(m_ListIndexBtn.begin(), m_ListIndexBtn.end(), index) != m_ListIndexBtn.end()) {
    if (car.p_skeAnim) car.p_skeAnim->renderer().sortingOrder = -1;
    car.DriveOff();
    car.SetAnimRun();
    button.DimeButton();
    engine::Ref<engine::GameObject> figure(car.gameObject());
    // The handle is that of the newest hide only; an earlier one is not stopped when a second
    // wrong pick replaces it. The callback captures the figure alone, not the panel.
    routine = GameUtils::DelayCallBack(*this, kHideWrongSeconds, [figure] {
      if (figure) figure->SetActive(false);
    });
    std::erase(m_ListIndexBtn, index);
  }
  p_charChooseCar->ChooseWrong();
}

void ChooseCarPanel::PlayVoiceCar() {
  if (!p_audioTut || !p_voiceCar) return;
  p_audioTut->set_clip(p_voiceCar);
  p_audioTut->Play();
}

void ChooseCarPanel::ChangeScene(CAR_TYPE /*carType*/) {
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_PUZZLE); },
      ENumCollection::SceneTransitionType::Fade);
}

void ChooseCarPanel::Loadmingame(CAR_TYPE carType) {
  // An empty scene name means there is nothing to load.
  const std::string_view scene = GlobalDefine::MinigameScene(carType);
  if (!scene.empty()) Utilities::LoadSceneByName(scene);
}

}  // namespace game
