#pragma once

// ChooseCarPanel: the choice panel of a choice scene, shown once the begin
// storyboard has ended. It deals the vehicle figures onto the answer
// buttons (the wanted vehicle on a random one, random others on the rest)
// and judges each tap: a right pick bounces the vehicle, says its name and
// has the character react before the fade into the puzzle; a wrong pick
// has the character react and, at the first wrong tap of a button, sends
// its vehicle off and dims the button.
//
// One per scene, registered as Instance when created (a second copy
// destroys itself).

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/routines/routine.h"
#include "game/foundation/enum_collection.h"
#include "game/journey/button_choose_car.h"
#include "game/journey/car_truck.h"
#include "game/journey/character_choose_car.h"

namespace game {

class ChooseCarPanel : public engine::Component {
 public:
  static constexpr float kBounceScale = 1.4f;
  static constexpr float kBounceSeconds = 0.35f;
  static constexpr float kBounceHoldSeconds = 0.5f;
  static constexpr float kHideWrongSeconds = 2.0f;

  static ChooseCarPanel* Instance();

  engine::Ref<engine::Camera> p_mainCam;                 ///< its background is set at the first frame
  engine::Color p_mainCamColor{0.0f, 0.0f, 0.0f, 0.0f};  ///< the background colour
  std::vector<engine::Ref<CharacterChooseCar>> p_chars;  ///< the scene's asking characters
  engine::Ref<CharacterChooseCar> p_charChooseCar;       ///< the one asking
  std::vector<engine::Ref<CarTruck>> p_onScreenCar;      ///< figures placed in the scene
  std::vector<engine::Ref<CarTruck>> p_carTemplates;     ///< further figures copied when too few are placed
  std::vector<engine::Ref<ButtonChooseCar>> p_buttons;   ///< the answer buttons
  engine::Ref<engine::AudioSource> p_audioTut;           ///< plays the vehicle's voice
  std::shared_ptr<engine::AudioClip> p_voiceCar;         ///< the voice of a right pick

  std::vector<int> m_ListIndexBtn;  ///< indexes of buttons not yet picked wrongly
  engine::RoutineHandle routine{};  ///< the hide of the last wrongly picked figure

  bool isChoosed() const { return m_isChoosed; }

  void OnClickCar(CarTruck* car, ButtonChooseCar* button);
  bool CheckCarType(CAR_TYPE carType) const;
  void PlayVoiceCar();
  /// Fades into the puzzle, whatever the vehicle.
  void ChangeScene(CAR_TYPE carType);
  void Setup(CHARACTER_ENUM character, CAR_TYPE carType);
  void Init();
  void InitCar();
  void SetMainCar(std::vector<engine::Ref<ButtonChooseCar>>& buttons,
                  std::vector<engine::Ref<CarTruck>>& cars);
  void SetSubCar(std::vector<engine::Ref<ButtonChooseCar>>& buttons,
                 std::vector<engine::Ref<CarTruck>>& cars);
  /// Loads the vehicle's minigame directly.
  void Loadmingame(CAR_TYPE carType);
  /// The button's index from the "_<n>" of its name; its 1-based place
  /// among p_buttons when the name holds none.
  int IndexOf(const ButtonChooseCar& button) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<ChooseCarPanel>& t);

 private:
  void ChooseRight(CarTruck& car, int index);
  void ChooseWrong(CarTruck& car, ButtonChooseCar& button, int index);
  void SetupCharacter(CHARACTER_ENUM character);

  bool m_isChoosed = false;
};

}  // namespace game
