#pragma once

// MinigamePolice: the manager of the police scene. Its set-up puts the
// characters on the house (large balconies first) and a pool bot on every
// small balcony left, then starts the light. The searchlight, a beam from
// the car to a light circle, either wanders on its own (rest 2.5 s on a
// balcony, travel to another drawn without repeats until every open one
// was visited) or goes where the child taps. Every caught bot lowers
// NumBot; at 0 the play is won: the light goes out, the characters
// celebrate, fanfare and cheering play, and 4.1 s later the closing
// storyboard fades to the decoration scene. Two bots at a time are
// audible.

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/line_renderer.h"
#include "engine/routines/routine.h"
#include "game/minigames/kit/minigame_play_flow.h"
#include "game/minigames/road_rescue/balcony/balcony.h"
#include "game/minigames/road_rescue/balcony/bot_creator.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterPolice;
class STB_Loader;

class MinigamePolice : public engine::Component, public engine::IUpdate {
 public:
  static constexpr float kWinDelay = 4.1f;        ///< seconds from the win to the storyboard
  static constexpr float kArrived = 1.0f;         ///< the light has arrived within this distance
  static constexpr std::size_t kAudibleBots = 2;  ///< bots heard at a time
  static constexpr const char* kScreamSound = "Scream-falling-short-B";
  static constexpr const char* kFanfareSound = "Victory-Trumpet";
  static constexpr const char* kCheerSound = "Cheering";

  bool IsProcessing = false;  ///< the light travels
  bool IsScaling = false;     ///< a bot is being taken away
  int NumBot = 0;             ///< bots still on the house

  engine::Ref<STB_Loader> p_sLoader;                       ///< closing storyboards; may be empty
  float p_moveLightSpeed = 20.0f;                          ///< light step per frame after the first trip
  float p_firstLightSpeed = 100.0f;                        ///< light step per frame on the first trip
  engine::Ref<engine::LineRenderer> p_light;               ///< the beam; its point 1 follows the light
  engine::Ref<engine::GameObject> p_lightCircle;           ///< the circle at the beam's end
  engine::Ref<engine::Transform> p_pointLight;             ///< where caught bots fly to
  engine::Ref<BotCreator> p_botCreator;                    ///< the bot pool
  engine::Ref<engine::AudioSource> p_soundTutorial;        ///< spoken hint at the start; may be empty
  std::vector<engine::Ref<CharacterPolice>> p_characters;  ///< the scene's character figures
  std::vector<engine::Ref<Balcony>> p_balconys;            ///< every balcony
  bool p_autoRandom = true;                                ///< the light wanders on its own

  /// The scene's manager, or null.
  static MinigamePolice* Instance();

  /// One bot fewer; the win when none is left.
  void CheckFinish();
  /// Sends the light to `slot`; `callback` runs on arrival in the by-tap mode.
  void SetLightDestination(Balcony* slot, std::function<void()> callback);
  /// Draws the next balcony of the automatic light and aims there; null
  /// (no trip) when nothing is open.
  Balcony* RandomActiveSlot();
  /// No balcony takes a tap as a right choice.
  void DisableInteractive();
  /// The first kAudibleBots active bots can be heard.
  void ActiveSoundBots();
  /// Starts the automatic light's rest on its balcony unless it runs.
  void SetTimeCoolDown();
  /// Beam end and light circle to `currentPos`.
  void UpdateLineRenderer(engine::Vector3 currentPos);

  bool IsFinished() const { return m_finish.IsFinished(); }
  engine::Vector3 LightPosition() const { return m_lightPos; }
  Balcony* ActiveSlot() const { return m_activeSlot.get(); }
  bool IsLightMoving() const { return m_isLightMove; }
  bool IsCountingDown() const { return m_isCountdown; }
  const std::vector<engine::Ref<Balcony>>& SlotsToVisit() const { return m_listSlotRandom; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<MinigamePolice>& t);

 private:
  engine::Routine SetUp();
  void PlaceBots(const std::vector<engine::Ref<Balcony>>& balconies);
  void MoveLight();
  void JudgeByTap();
  void Win();

  std::vector<engine::Ref<Balcony>> m_listSlotRandom;
  engine::Vector3 m_lightPos{-90.0f, -220.0f, 0.0f};
  engine::Vector3 m_destination{};
  float m_timeCountDown = 2.5f;
  float m_runtime = 0.0f;
  bool m_isLightMove = false;
  bool m_isCountdown = false;
  bool m_isFirstLight = true;
  engine::Ref<Balcony> m_activeSlot;
  engine::Ref<Balcony> m_previousActiveSlot;
  std::vector<engine::Ref<Bot>> m_bots;
  std::function<void()> m_callback;
  MinigameFinish m_finish;
};

}  // namespace game
