#pragma once

// STB_Final: plays a closing storyboard once and runs OnAnimFinish when it
// has ended. It sits on the object of the storyboard's STB_Data; the
// storyboard loader activates that object and hands over the action.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/journey/stb_sequence.h"
#include "game/presentation/audio_controller.h"

namespace game {

class STB_Data;

class STB_Final : public engine::Component {
 public:
  bool p_playAnimCompleteHide = false;      ///< deactivate the storyboard after OnAnimFinish
  bool p_resetBones = false;                ///< clear the animation state before each further animation
  engine::Ref<STB_Data> p_data;             ///< the storyboard's data and skeleton
  std::vector<std::string> p_multipleAnim;  ///< animations in order; may be empty

  engine::Ref<engine::SkeletonComponent> m_skeAnim;  ///< copied from p_data at the first frame

  const std::function<void()>& OnAnimFinish() const { return m_onAnimFinish; }
  void SetOnAnimFinish(std::function<void()> action) { m_onAnimFinish = std::move(action); }
  /// The sound controller of this object, looked up once.
  AudioController* AudioCtrler();
  /// Hides NEXT and ends the storyboard now.
  void Skip();
  bool IsEnded() const { return m_ended; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<STB_Final>& t);

 private:
  void OnComplete();
  void End();
  void TrackingSTB() {}

  std::function<void()> m_onAnimFinish;
  engine::Ref<AudioController> m_audioControler;
  bool m_audioLookedUp = false;
  StbSequence m_sequence;
  bool m_ended = false;
};

}  // namespace game
