#pragma once

// SaveCarDecor: the photo button of the decoration scene. Once every part
// category has been used and no part effect runs, a press records the
// visible part objects into the snapshot file, remembers the character
// under the vehicle's album preference, plays the photo effect (flash, spin,
// grow, the vehicle's name) and fades into the album 4.1 s after the press,
// or later if the photo is not on disk yet: the write runs on the engine's
// background writer, and the album only opens on a finished save.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/storage/background_writer.h"
#include "game/decoration/car_decor.h"
#include "game/decoration/list_decor_snap_shot.h"
#include "game/decoration/snap_shot_file.h"

namespace game {

class SaveCarDecor : public engine::Component {
 public:
  /// y of the vehicle's rest position during the effect.
  static constexpr float kRestY = -98.0f;
  static constexpr const char* kCameraClip = "Camera";

  /// Set from the moment a photo is accepted until the scene ends.
  static bool& ST_IsSnapshot();

  std::vector<engine::Ref<engine::GameObject>> p_ListPartCar;  ///< every part object, in record order
  engine::Ref<engine::GameObject> p_Cardecor;                  ///< root of the decorated vehicle
  engine::Ref<engine::GameObject> p_BackgroundPicture;         ///< the photo backdrop
  engine::Ref<engine::GameObject> p_BGMask;                    ///< optional mask shown with the backdrop
  engine::Ref<engine::GameObject> p_Light;                     ///< the flash
  engine::Ref<engine::GameObject> p_EffectFireWorks;           ///< optional fireworks

  /// The photo button's handler.
  void SaveCar();
  /// Starts the photo effect without saving.
  void TakeAPhoto();
  /// The closing part of the effect: grow, then the name voice and shrink back.
  void EndEffectSnapshot();
  /// Reloads the stored pictures from the file.
  void LoadJsonParCar();
  /// The picture of the visible part objects, as the decoration shows it now.
  CarDecor RecordPicture() const;

  const std::filesystem::path& SnapshotPath() const { return m_Path; }
  const ListDecorSnapShot& Stored() const { return m_ListDecorSnapShot; }

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<SaveCarDecor>& t);

 private:
  engine::Routine EffectSnapshot();
  engine::Routine EffectNameVoice();
  static void PlaySound(const std::string& clipName);

  std::filesystem::path m_Path;
  ListDecorSnapShot m_ListDecorSnapShot;
  SnapShotFileState m_LoadedState = SnapShotFileState::Empty;  // of the last reload
  std::shared_ptr<const engine::WriteReceipt> m_SaveReceipt;   // of the photo's save, once pressed
  engine::Vector3 m_PositionCar;
};

}  // namespace game
