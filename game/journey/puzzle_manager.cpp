/*
 * Runs the puzzle scene: it puts the current vehicle's template in place, turns the outcome of
 * each drop into sound, and leads on to the next scene. Awake claims the shared instance slot,
 * then Start copies the vehicle from GameManager into p_carType, which later selects the name
 * voice and the minigame scene, so StartGame has to run before either is asked for. The combo
 * level carries over from one drop to the next. Timed steps go through GameUtils::DelayCallBack
 * and finally reach the one-argument PlaySound, the single place that touches the audio source.
 */
#include "game/journey/puzzle_manager.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/scene_io/scene_builder.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

namespace {
// Filled by Awake and emptied by OnDestroy; Instance() returns null outside that span.
engine::Static<engine::Ref<PuzzleManager>> g_instance;

// Guards the table lookup in MinigameScene: the enum value itself is the index, so the order of
// CAR_TYPE and the order of kMinigameScenes must match.
bool IsVehicle(CAR_TYPE car) {
  const auto value = static_cast<int>(car);
  return value >= 0 && value < static_cast<int>(GlobalDefine::kMinigameScenes.size());
}

// A missing clip counts as 0 seconds, so delays built from it shrink instead of failing.
float Length(const PuzzleManager::Clip& clip) { return clip ? clip->length() : 0.0f; }
}  // namespace

PuzzleManager* PuzzleManager::Instance() { return g_instance.get().get(); }

// The empty view for an unknown vehicle is what Loadminigame tests before it starts a transition.
std::string_view PuzzleManager::MinigameScene(CAR_TYPE car) {
  if (!IsVehicle(car)) return {};
  return GlobalDefine::kMinigameScenes[static_cast<std::size_t>(car)];
}

void PuzzleManager::Reflect(engine::TypeBuilder<PuzzleManager>& t) {
  t.Field("p_EffectFinish", &PuzzleManager::p_EffectFinish, "the scene's finish effect")
      .Field("p_BotEffect_1", &PuzzleManager::p_BotEffect_1, "congratulating figure")
      .Field("p_BotEffect_2", &PuzzleManager::p_BotEffect_2, "congratulating figure")
      .Field("p_carType", &PuzzleManager::p_carType, "the vehicle; replaced by GameManager's at the start")
      .Field("p_audioSource", &PuzzleManager::p_audioSource, "plays every sound of the puzzle")
      .Field("p_TemplatePoliceCar", &PuzzleManager::p_TemplatePoliceCar, "puzzle template resource")
      .Field("p_TemplateFoodTruck", &PuzzleManager::p_TemplateFoodTruck, "puzzle template resource")
      .Field("p_TemplateSchoolbus", &PuzzleManager::p_TemplateSchoolbus, "puzzle template resource")
      .Field("p_TemplateFireTruck", &PuzzleManager::p_TemplateFireTruck, "puzzle template resource")
      .Field("p_TemplateJeep", &PuzzleManager::p_TemplateJeep, "puzzle template resource")
      .Field("p_TemplateSteamroller", &PuzzleManager::p_TemplateSteamroller, "puzzle template resource")
      .Field("p_TemplateGarbageTruck", &PuzzleManager::p_TemplateGarbageTruck, "puzzle template resource")
      .Field("p_TemplateAmbalance", &PuzzleManager::p_TemplateAmbalance, "puzzle template resource")
      .Field("p_TemplateExcavator", &PuzzleManager::p_TemplateExcavator, "puzzle template resource")
      .Field("p_TemplateAgitator", &PuzzleManager::p_TemplateAgitator, "puzzle template resource")
      .Field("p_TemplateTank", &PuzzleManager::p_TemplateTank, "puzzle template resource")
      .Field("p_TemplateCrane", &PuzzleManager::p_TemplateCrane, "puzzle template resource")
      .Field("p_Good_Job_B", &PuzzleManager::p_Good_Job_B, "the good-job sound")
      .Field("p_Combo_1", &PuzzleManager::p_Combo_1, "combo sound 1")
      .Field("p_Combo_2", &PuzzleManager::p_Combo_2, "combo sound 2")
      .Field("p_Combo_3", &PuzzleManager::p_Combo_3, "combo sound 3")
      .Field("p_Combo_4", &PuzzleManager::p_Combo_4, "combo sound 4")
      .Field("p_Combo_5", &PuzzleManager::p_Combo_5, "combo sound 5")
      .Field("p_Combo_6", &PuzzleManager::p_Combo_6, "combo sound 6")
      .Field("p_Combo_7", &PuzzleManager::p_Combo_7, "combo sound 7")
      .Field("p_Combo_8", &PuzzleManager::p_Combo_8, "combo sound 8")
      .Field("p_Combo_9", &PuzzleManager::p_Combo_9, "combo sound 9")
      .Field("p_Combo_10", &PuzzleManager::p_Combo_10, "combo sound 10")
      .Field("p_soundsWrong", &PuzzleManager::p_soundsWrong, "wrong-answer sounds")
      .Field("p_voicePoliceCar", &PuzzleManager::p_voicePoliceCar, "name voice")
      .Field("p_voiceFoodTruck", &PuzzleManager::p_voiceFoodTruck, "name voice")
      .Field("p_voiceSchoolbus", &PuzzleManager::p_voiceSchoolbus, "name voice")
      .Field("p_voiceFireTruck", &PuzzleManager::p_voiceFireTruck, "name voice")
      .Field("p_voiceJeep", &PuzzleManager::p_voiceJeep, "name voice")
      .Field("p_voiceSteamroller", &PuzzleManager::p_voiceSteamroller, "name voice")
      .Field("p_voiceGarbageTruck", &PuzzleManager::p_voiceGarbageTruck, "name voice")
      .Field("p_voiceAmbalance", &PuzzleManager::p_voiceAmbalance, "name voice")
      .Field("p_voiceExcavator", &PuzzleManager::p_voiceExcavator, "name voice")
      .Field("p_voiceAgitator", &PuzzleManager::p_voiceAgitator, "name voice")
      .Field("p_voiceTank", &PuzzleManager::p_voiceTank, "name voice")
      .Field("p_voiceCrane", &PuzzleManager::p_voiceCrane, "name voice")
      .Method("StartGame", &PuzzleManager::StartGame)
      .Method("PlaySoundEfxWrong", &PuzzleManager::PlaySoundEfxWrong)
      .Method("Loadminigame", &PuzzleManager::Loadminigame)
      .Method("LoadSceneSTBFinal", &PuzzleManager::LoadSceneSTBFinal);
}

// The first manager keeps the slot; a later one destroys its own game object and returns before it
// can overwrite the reference.
void PuzzleManager::Awake() {
  if (Instance() != nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  g_instance = engine::Ref<PuzzleManager>(this);
}

void PuzzleManager::OnDestroy() {
  // A duplicate rejected in Awake also gets here, and without this test its destruction would
  // clear the slot of the manager still in use.
  if (Instance() == this) g_instance = engine::Ref<PuzzleManager>();
}

void PuzzleManager::Start() {
  // The puzzle is built before the transitions close, so the scene is not uncovered while still
  // empty.
  StartGame();
  CSceneTransitionManager::SafeCloseAllTransitions(0.0f);
}

void PuzzleManager::StartGame() {
  p_carType = GameManager::Instance()->CarType;
  const std::string& path = TemplateOf(p_carType);
  // An unknown vehicle or an unset path builds no puzzle, yet Start still goes on to close the
  // transitions.
  if (path.empty()) return;
  auto prefab = engine::Engine::current().resources().LoadPrefab(path);
  if (prefab) InitGame(*prefab);
}

engine::GameObject* PuzzleManager::InitGame(const engine::Prefab& prefab) {
  engine::GameObject* puzzle = engine::Instantiate(prefab);
  if (puzzle == nullptr) return nullptr;
  puzzle->transform()->SetParent(transform(), true);
  // Activated explicitly so that a template stored inactive still appears.
  puzzle->SetActive(true);
  return puzzle;
}

const std::string& PuzzleManager::TemplateOf(CAR_TYPE car) const {
  // Static because the function returns a reference, which must stay valid after the call even
  // when no case matches.
  static const std::string kNone;
  switch (car) {
    case CAR_TYPE::POLICE_CAR:
      return p_TemplatePoliceCar;
    case CAR_TYPE::FOOD_TRUCK:
      return p_TemplateFoodTruck;
    case CAR_TYPE::SCHOOL_BUS:
      return p_TemplateSchoolbus;
    case CAR_TYPE::FIRE_TRUCK:
      return p_TemplateFireTruck;
    case CAR_TYPE::JEEP:
      return p_TemplateJeep;
    case CAR_TYPE::STEAMROLLER:
      return p_TemplateSteamroller;
    case CAR_TYPE::GARBAGE_TRUCK:
      return p_TemplateGarbageTruck;
    case CAR_TYPE::AMBULANCE:
      return p_TemplateAmbalance;
    case CAR_TYPE::EXCAVATOR:
      return p_TemplateExcavator;
    case CAR_TYPE::AGITATOR_TRUCK:
      return p_TemplateAgitator;
    case CAR_TYPE::TANK:
      return p_TemplateTank;
    case CAR_TYPE::CRANE:
      return p_TemplateCrane;
  }
  return kNone;
}

// A null result is harmless to the finish chain: the delayed PlaySound skips the sound but still
// handles OnPlaySoundFinish.
PuzzleManager::Clip PuzzleManager::ChooseVoiceCar() const {
  switch (p_carType) {
    case CAR_TYPE::POLICE_CAR:
      return p_voicePoliceCar;
    case CAR_TYPE::FOOD_TRUCK:
      return p_voiceFoodTruck;
    case CAR_TYPE::SCHOOL_BUS:
      return p_voiceSchoolbus;
    case CAR_TYPE::FIRE_TRUCK:
      return p_voiceFireTruck;
    case CAR_TYPE::JEEP:
      return p_voiceJeep;
    case CAR_TYPE::STEAMROLLER:
      return p_voiceSteamroller;
    case CAR_TYPE::GARBAGE_TRUCK:
      return p_voiceGarbageTruck;
    case CAR_TYPE::AMBULANCE:
      return p_voiceAmbalance;
    case CAR_TYPE::EXCAVATOR:
      return p_voiceExcavator;
    case CAR_TYPE::AGITATOR_TRUCK:
      return p_voiceAgitator;
    case CAR_TYPE::TANK:
      return p_voiceTank;
    case CAR_TYPE::CRANE:
      return p_voiceCrane;
  }
  return nullptr;
}

PuzzleManager::Clip PuzzleManager::ComboClip(int level) const {
  // Holds pointers so that only the chosen clip is copied, not all ten shared pointers; level 3
  // reads index 2, which is p_Combo_3.
  const std::array<const Clip*, kComboLevels> combos{&p_Combo_1, &p_Combo_2, &p_Combo_3, &p_Combo_4,
                                                     &p_Combo_5, &p_Combo_6, &p_Combo_7, &p_Combo_8,
                                                     &p_Combo_9, &p_Combo_10};
  if (level < 1 || level > kComboLevels) return nullptr;
  return *combos[static_cast<std::size_t>(level - 1)];
}

void PuzzleManager::PlaySoundEfxRight(bool isFinish, bool keepLv) {
  // Level 0 after a wrong drop becomes 1, 4 becomes 5, and 10 goes back to 1. With keepLv the
  // level stays as it is, and a kept 0 leaves at the next check with no sound and no finish chain.
  if (!keepLv) m_levelSoundPuzzle = m_levelSoundPuzzle == kComboLevels ? 1 : m_levelSoundPuzzle + 1;
  if (m_levelSoundPuzzle < 1 || m_levelSoundPuzzle > kComboLevels) return;
  const Clip combo = ComboClip(m_levelSoundPuzzle);
  PlaySound(combo);
  if (!isFinish) return;
  engine::Ref<PuzzleManager> self(this);
  // Waits for the combo clip to end, since both sounds share one source and starting at once would
  // cut it off. OnBeginPlayVoice runs even if the good-job clip is missing.
  GameUtils::DelayCallBack(*this, Length(combo), [self] {
    if (!self) return;
    self->PlaySound(self->p_Good_Job_B);
    if (self->OnBeginPlayVoice) self->OnBeginPlayVoice();
  });
  // This delay also counts from now, not from the end of the good-job sound. With a 1 s combo and
  // a 1.5 s good-job clip, the good-job sound runs from 1 s to 2.5 s and the voice starts at 2.5 *
  // 2.4 = 6 s.
  PlaySound(ChooseVoiceCar(), (Length(combo) + Length(p_Good_Job_B)) * kVoiceDelayFactor, true);
}

void PuzzleManager::PlaySoundEfxWrong() {
  // Reset even when no wrong-answer sound can be drawn, so the next right drop starts again at
  // level 1.
  m_levelSoundPuzzle = 0;
  if (auto clip = Utilities::Random(p_soundsWrong)) PlaySound(*clip);
}

void PuzzleManager::PlaySound(const Clip& clip) {
  // Returning here leaves a sound that is already playing untouched.
  if (!clip || !p_audioSource) return;
  p_audioSource->set_clip(clip);
  p_audioSource->Play();
}

void PuzzleManager::PlaySound(const Clip& clip, float delay) {
  engine::Ref<PuzzleManager> self(this);
  // The clip is captured by value, which keeps it alive through the wait whatever happens to the
  // caller's reference.
  GameUtils::DelayCallBack(*this, delay, [self, clip] {
    if (self) self->PlaySound(clip);
  });
}

// The third argument serves only to select this overload. OnPlaySoundFinish is read when the delay
// ends, so a handler set during the wait is still used.
void PuzzleManager::PlaySound(const Clip& clip, float delay, bool /*useCallback*/) {
  engine::Ref<PuzzleManager> self(this);
  GameUtils::DelayCallBack(*this, delay, [self, clip] {
    if (self) self->PlaySound(clip, self->OnPlaySoundFinish);
  });
}

void PuzzleManager::PlaySound(const Clip& clip, std::function<void()> callback) {
  PlaySound(clip);
  if (!OnPlaySoundFinish || !callback) return;
  // Timed by the clip's length, not by playback: a 2 s voice cut short by another sound still
  // triggers the callback after 2 s, and a null clip schedules it with no delay.
  GameUtils::DelayCallBack(*this, Length(clip), std::move(callback));
}

void PuzzleManager::Loadminigame() {
  const std::string_view scene = MinigameScene(p_carType);
  if (scene.empty()) return;
  LoadScene(std::string(scene));
}

void PuzzleManager::LoadScene(const std::string& name) {
  // The name is captured by value because Loadminigame passes a temporary string, which is gone
  // once this call returns.
  CSceneTransitionManager::SafeDeloyTransition([name] { Utilities::LoadSceneByName(name); },
                                               CSceneTransitionManager::SceneTransitionType::Fade);
}

void PuzzleManager::LoadSceneSTBFinal() {
  // The vehicle only decides whether to load; the target scene is the same for all of them.
  if (!IsVehicle(p_carType)) return;
  GameUtils::LoadScene(GlobalDefine::PIMBLECAR_STB_FINAL);
}

PIMBLE_REGISTER_COMPONENT(PuzzleManager);

}  // namespace game
