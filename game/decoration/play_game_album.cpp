/*
 * Decides on release whether a touch was a tap, by comparing the pointer's world position with the
 * one stored at the press, and if so hands the vehicle to GameManager and loads the menu scene.
 */
#include "game/decoration/play_game_album.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/decoration/create_snap_shot.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_utils.h"
#include "game/foundation/global_define.h"
#include "game/presentation/audio_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(PlayGameAlbum);

namespace {

engine::Vector3 PointerWorld() {
  const engine::Vector3 screen = engine::Input::mousePosition();
  engine::Camera* camera = engine::Camera::main();
  engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
  // Dropping z makes the later distance purely two-dimensional.
  world.z = 0.0f;
  return world;
}

}  // namespace

void PlayGameAlbum::Reflect(engine::TypeBuilder<PlayGameAlbum>& t) {
  t.Field("p_TypeCar", &PlayGameAlbum::p_TypeCar, "the page's vehicle")
      .Field("p_PosTL", &PlayGameAlbum::p_PosTL, "taps count only left of its x");
}

void PlayGameAlbum::OnMouseDown() { m_PosDown = PointerWorld(); }

void PlayGameAlbum::OnMouseUp() {
  const CreateSnapShot* album = CreateSnapShot::ST_Instance();
  if (album == nullptr || !album->p_IsAddPicture) return;
  const engine::Vector3 up = PointerWorld();
  // Without p_PosTL no tap counts at all.
  if (!p_PosTL || up.x >= p_PosTL->position().x) return;
  // A press at (0, 0) released at (60, 80) has moved exactly 100 and is already a drag.
  if (engine::Vector3::Distance(up, m_PosDown) >= kMaxTapDistance) return;
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayNewSoundV1("Pop", 1.0f, false, true, nullptr);
  GameManager* game = GameManager::Instance();
  // Both values are set before the scene load is requested, so the menu can find them.
  game->p_IsPlayGameAlbum = true;
  game->CarType = p_TypeCar;
  GameUtils::LoadScene(GlobalDefine::PIMBLECAR_SCENE_MENU);
}

}  // namespace game
