#pragma once

// BotFly_steamroller: one of the two bots at the mixer stop. Once the
// steamroller stands there the child drags it; let go inside its small
// area it returns to its start, unless the last frame of the drag was a
// fast swipe upward, which flings it; let go outside the area it is flung
// along the swipe (or, with no last movement, along start to release, and
// straight up when that is nothing too). A flung bot flies 1300 units from
// where it is, spinning and shrinking, takes no more presses and counts
// once; the second fling opens the way to the finish.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"
#include "game/presentation/play_audio_car.h"

namespace game {

class BotFly_steamroller : public engine::Component, public engine::IMouseHandler, public engine::IUpdate {
 public:
  static constexpr float kFlyDistance = 1300.0f;  ///< how far a fling sends the bot
  static constexpr float kFlySpeed = 700.0f;      ///< units per second
  static constexpr float kSwipe = 70.0f;          ///< a last drag frame longer than this flings
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kSpinSeconds = 2.0f;
  static constexpr float kSpinDegrees = 3600.0f;
  static constexpr int kBotsToFling = 2;

  /// Bots flung in this scene visit.
  static inline engine::Static<int> ST_IndexBots{0};

  engine::Ref<engine::GameObject> p_PositionStopCar;  ///< the stop opened after the second fling
  engine::Ref<engine::GameObject> p_Car;              ///< the steamroller
  engine::Ref<engine::GameObject> p_Parent;           ///< hidden when the fling ends
  engine::Ref<engine::GameObject> p_Position4;        ///< the mixer stop
  float m_DistanceMax = 100.0f;                       ///< half width and height of the bot's area

  /// Flies by `direction` from where the bot is at `speed`, spinning and
  /// shrinking; counts the fling.
  void Fly(engine::Vector3 direction, float speed);
  /// Hides the parent.
  void Stop();
  bool IsFlying() const { return m_IsFly; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  static void Reflect(engine::TypeBuilder<BotFly_steamroller>& t);

 private:
  bool SteamrollerAtMixerStop() const;
  bool InsideArea(engine::Vector3 at) const;
  void Fling(engine::Vector3 direction, float length);

  engine::Ref<PlayAudioCar> m_PlayAudio;
  engine::Vector3 m_PositionBegin;
  engine::Vector3 m_PositonStart;
  engine::Vector3 m_PositionBot;
  bool m_Drag = false;
  bool m_IsFly = false;
  float m_PositionYStart = 0.0f;
  float m_DistanceX = 0.0f;
  float m_DistanceY = 0.0f;
};

}  // namespace game
