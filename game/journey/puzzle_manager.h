#pragma once

// PuzzleManager: the manager of the puzzle scene. At its first frame it
// builds the puzzle template of the current vehicle and uncovers the scene.
// It plays a rising combo of ten praise sounds for consecutive right drops
// (wrapping from 10 to 1) and a random wrong-answer sound for wrong ones
// (which restarts the combo); after the last piece the final combo sound,
// then the good-job sound with the finish show, then the vehicle's name
// voice. Loadminigame fades into the vehicle's minigame scene. Every sound
// goes through one audio source, so a new one cuts the one playing; a
// missing clip plays nothing and the chain goes on as if it were silent.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/storage/resources.h"
#include "game/foundation/enum_collection.h"
#include "game/journey/bot_congratulate.h"

namespace game {

class PuzzleManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr int kComboLevels = 10;
  static constexpr float kVoiceDelayFactor = 2.4f;

  /// The scene's manager, or null.
  static PuzzleManager* Instance();
  /// The minigame scene of a vehicle; empty for a value that names none.
  static std::string_view MinigameScene(CAR_TYPE car);

  std::function<void()> OnPlaySoundFinish;  ///< run after the name voice, when set
  std::function<void()> OnBeginPlayVoice;   ///< run with the good-job sound (the finish show)

  engine::Ref<engine::GameObject> p_EffectFinish;  ///< the scene's finish effect
  engine::Ref<BotCongratulate> p_BotEffect_1;      ///< congratulating figure
  engine::Ref<BotCongratulate> p_BotEffect_2;      ///< congratulating figure
  CAR_TYPE p_carType = CAR_TYPE::POLICE_CAR;       ///< copied from GameManager at the first frame
  engine::Ref<engine::AudioSource> p_audioSource;  ///< plays every sound, one at a time

  // Puzzle templates (resource paths), one per vehicle.
  std::string p_TemplatePoliceCar;
  std::string p_TemplateFoodTruck;
  std::string p_TemplateSchoolbus;
  std::string p_TemplateFireTruck;
  std::string p_TemplateJeep;
  std::string p_TemplateSteamroller;
  std::string p_TemplateGarbageTruck;
  std::string p_TemplateAmbalance;
  std::string p_TemplateExcavator;
  std::string p_TemplateAgitator;
  std::string p_TemplateTank;
  std::string p_TemplateCrane;

  Clip p_Good_Job_B;  ///< the good-job sound
  Clip p_Combo_1;
  Clip p_Combo_2;
  Clip p_Combo_3;
  Clip p_Combo_4;
  Clip p_Combo_5;
  Clip p_Combo_6;
  Clip p_Combo_7;
  Clip p_Combo_8;
  Clip p_Combo_9;
  Clip p_Combo_10;
  std::vector<Clip> p_soundsWrong;  ///< wrong-answer sounds, one drawn per wrong drop

  // Name voices, one per vehicle.
  Clip p_voicePoliceCar;
  Clip p_voiceFoodTruck;
  Clip p_voiceSchoolbus;
  Clip p_voiceFireTruck;
  Clip p_voiceJeep;
  Clip p_voiceSteamroller;
  Clip p_voiceGarbageTruck;
  Clip p_voiceAmbalance;
  Clip p_voiceExcavator;
  Clip p_voiceAgitator;
  Clip p_voiceTank;
  Clip p_voiceCrane;

  int m_levelSoundPuzzle = 0;  ///< combo level of the last right drop, 1..10; 0 after a wrong one

  void StartGame();
  /// Builds the template under the manager, world placement kept.
  engine::GameObject* InitGame(const engine::Prefab& prefab);

  void PlaySoundEfxRight(bool isFinish, bool keepLv);
  void PlaySoundEfxWrong();
  void PlaySound(const Clip& clip);
  void PlaySound(const Clip& clip, float delay);
  /// After `delay`, PlaySound(clip, OnPlaySoundFinish); the flag is not read.
  void PlaySound(const Clip& clip, float delay, bool useCallback);
  /// Plays the clip; when OnPlaySoundFinish is set, runs `callback` after
  /// the clip's length.
  void PlaySound(const Clip& clip, std::function<void()> callback);
  /// The name voice of p_carType; none outside the twelve vehicles.
  Clip ChooseVoiceCar() const;
  /// The combo clip of a level 1..10; none otherwise.
  Clip ComboClip(int level) const;
  /// The template path of a vehicle; empty outside the twelve.
  const std::string& TemplateOf(CAR_TYPE car) const;

  void Loadminigame();
  void LoadScene(const std::string& name);
  void LoadSceneSTBFinal();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<PuzzleManager>& t);
};

}  // namespace game
