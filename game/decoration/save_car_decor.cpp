/*
 * Saves the decorated vehicle as a picture record and plays the photo effect that leads to the
 * album. SaveCar loads the stored list, merges the new record into it, starts a background write
 * and then runs EffectSnapshot. That routine flashes, spins the vehicle in and, through tween
 * callbacks, starts EndEffectSnapshot and EffectNameVoice while it waits itself. The scene changes
 * only after both the wait and the write are over. A static flag keeps the part buttons inactive
 * meanwhile.
 */
#include "game/decoration/save_car_decor.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/text_asset.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/decoration/decor_manager.h"
#include "game/decoration/snap_shot_merge.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/image_asset_car.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(SaveCarDecor);

namespace {
engine::Static<bool> g_isSnapshot{false};

constexpr float kFlashSeconds = 0.1f;
constexpr float kTweenSeconds = 0.8f;
constexpr float kVoiceWaitSeconds = 0.5f;
constexpr float kFadeAfterFlashSeconds = 4.0f;
constexpr float kSpinDegrees = 740.0f;
constexpr float kGrowScale = 1.3f;

void ShowIfHidden(const engine::Ref<engine::GameObject>& obj) {
  if (obj && !obj->activeSelf()) obj->SetActive(true);
}

// Made outside the routine: g++ 12 mishandles a capturing lambda built
// inside a co_await expression.
engine::WaitUntil UntilFinished(std::shared_ptr<const engine::WriteReceipt> receipt) {
  // The lambda shares ownership of the receipt, so it stays alive for as long as the wait checks
  // it.
  return engine::WaitUntil{[receipt = std::move(receipt)] { return receipt->finished(); }};
}
}  // namespace

bool& SaveCarDecor::ST_IsSnapshot() { return g_isSnapshot.get(); }

void SaveCarDecor::Reflect(engine::TypeBuilder<SaveCarDecor>& t) {
  t.Field("p_ListPartCar", &SaveCarDecor::p_ListPartCar, "every part object, in record order")
      .Field("p_Cardecor", &SaveCarDecor::p_Cardecor, "root of the decorated vehicle")
      .Field("p_BackgroundPicture", &SaveCarDecor::p_BackgroundPicture, "the photo backdrop")
      .Field("p_BGMask", &SaveCarDecor::p_BGMask, "optional mask shown with the backdrop")
      .Field("p_Light", &SaveCarDecor::p_Light, "the flash")
      .Field("p_EffectFireWorks", &SaveCarDecor::p_EffectFireWorks, "optional fireworks")
      .Method("SaveCar", &SaveCarDecor::SaveCar)
      .Method("TakeAPhoto", &SaveCarDecor::TakeAPhoto)
      .Method("EndEffectSnapshot", &SaveCarDecor::EndEffectSnapshot);
}

void SaveCarDecor::Start() {
  // The flag is static and outlives the scene object; left true from the last photo, it would make
  // DecorManager ignore the part buttons.
  ST_IsSnapshot() = false;
  m_Path = SnapShotFile::GetPath();
  if (p_Cardecor) {
    const engine::Vector3 at = p_Cardecor->transform()->localPosition();
    m_PositionCar = {at.x, kRestY, at.z};
  }
}

void SaveCarDecor::OnDestroy() {
  // The tween callbacks capture this component, so they must not fire after it is gone.
  if (p_Cardecor) engine::tween::Kill(p_Cardecor->transform());
}

void SaveCarDecor::PlaySound(const std::string& clipName) {
  if (!AudioManager::HasInstance()) return;
  AudioManager::Instance()->PlayNewSoundV1(clipName, 1.0f, false, true, nullptr);
}

// Needs a finished effect (p_IsSave false) and a tap in each of the three categories.
void SaveCarDecor::SaveCar() {
  DecorManager* decor = DecorManager::ST_Instance();
  // A part still flying back would be caught half-way in the picture.
  if (decor == nullptr || decor->p_IsSave || decor->p_CountClick < 3 || decor->IsMovePartCarAbatement())
    return;
  PlaySound(kCameraClip);
  // Both flags go up before any work, so a second tap cannot save again and the parts cannot be
  // swapped during the effect.
  ST_IsSnapshot() = true;
  decor->p_IsSave = true;

  // The stored list must be loaded first, since the merge works on it and the whole list is
  // written back.
  LoadJsonParCar();
  MergeCarDecor(m_ListDecorSnapShot, RecordPicture());
  // A failed write is logged by the file; the child still gets the photo
  // effect and the album.
  m_SaveReceipt = SnapShotFile(m_Path).SaveInBackground(engine::Engine::current().writer(),
                                                        m_ListDecorSnapShot, m_LoadedState);
  StartRoutine(EffectSnapshot());
}

// Plays the effect alone, without recording or writing a picture.
void SaveCarDecor::TakeAPhoto() { StartRoutine(EffectSnapshot()); }

void SaveCarDecor::LoadJsonParCar() {
  if (m_Path.empty()) m_Path = SnapShotFile::GetPath();
  SnapShotRead read = SnapShotFile(m_Path).Load();
  // Kept because the later save needs to know how the load went.
  m_LoadedState = read.state;
  m_ListDecorSnapShot = std::move(read.snapShots);
}

CarDecor SaveCarDecor::RecordPicture() const {
  CarDecor picture;
  picture.NameCar = DecorManager::ST_NameCar();
  picture.NameCharactor = DecorManager::ST_NamePimble();
  picture.ID = 1;
  for (const engine::Ref<engine::GameObject>& obj : p_ListPartCar) {
    // Hidden parts are left out, so the record holds just what is on the vehicle now.
    if (!obj || !obj->activeInHierarchy()) continue;
    CarPartDecor part;
    const engine::Vector3 position = obj->transform()->position();
    const engine::Vector3 scale = obj->transform()->localScale();
    part.Position = PositionDecor(position.x, position.y);
    part.Scale = PositionDecor(scale.x, scale.y);
    if (const auto* renderer = obj->GetComponent<engine::SpriteRenderer>()) {
      part.SortingLayerName = renderer->sortingLayerName();
      part.SortingLayer = renderer->sortingOrder();
    }
    if (const auto* image = obj->GetComponent<ImageAssetCar>(); image != nullptr && image->m_mainBinary) {
      // For a character A, a vehicle B and an asset c the path is A_B/c.
      part.PathMainBinary = picture.NameCharactor + "_" + picture.NameCar + "/" + image->m_mainBinary->name();
    }
    picture.p_ListCarPartDecor.push_back(std::move(part));
  }
  return picture;
}

engine::Routine SaveCarDecor::EffectSnapshot() {
  if (p_Light) p_Light->SetActive(true);
  co_await engine::WaitForSeconds{kFlashSeconds};
  if (p_Light) p_Light->SetActive(false);
  ShowIfHidden(p_BackgroundPicture);
  ShowIfHidden(p_BGMask);
  GameManager* game = GameManager::Instance();
  GameManager::SaveGamePlay(game->CarType, game->CharacterName);
  if (engine::GameObject* car = p_Cardecor.get()) {
    engine::Transform* t = car->transform();
    t->set_localScale({0.0f, 0.0f, 0.0f});
    t->set_localPosition(m_PositionCar);
    // 740 degrees is two full turns plus 20, so the vehicle ends slightly tilted; FastBeyond360
    // lets the rotation go past one turn.
    engine::tween::LocalRotate(t, {0.0f, 0.0f, kSpinDegrees}, kTweenSeconds,
                               engine::tween::RotateMode::FastBeyond360);
    engine::tween::Scale(t, engine::Vector3::One(), kTweenSeconds)
        .OnComplete([this] { EndEffectSnapshot(); }, this);
  }
  co_await engine::WaitForSeconds{kFadeAfterFlashSeconds};
  // The album shows the new photo only once it is on disk.
  if (m_SaveReceipt && !m_SaveReceipt->finished()) co_await UntilFinished(m_SaveReceipt);
  GameManager::Instance()->p_EffectAlbum = true;
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT); },
      CSceneTransitionManager::SceneTransitionType::Fade);
}

// Second stage, reached when the spin-in completes: the vehicle grows to 1.3 and its completion
// starts the name voice.
void SaveCarDecor::EndEffectSnapshot() {
  if (!p_Cardecor) return;
  engine::tween::Scale(p_Cardecor->transform(), {kGrowScale, kGrowScale, 1.0f}, kTweenSeconds)
      .OnComplete([this] { StartRoutine(EffectNameVoice()); }, this);
  ShowIfHidden(p_EffectFireWorks);
}

engine::Routine SaveCarDecor::EffectNameVoice() {
  co_await engine::WaitForSeconds{kVoiceWaitSeconds};
  PlaySound(GameManager::Instance()->p_NameCarAudio);
  co_await engine::WaitForSeconds{kVoiceWaitSeconds};
  // The vehicle is checked again because it may have gone during the waits.
  if (p_Cardecor) engine::tween::Scale(p_Cardecor->transform(), engine::Vector3::One(), kTweenSeconds);
}

}  // namespace game
