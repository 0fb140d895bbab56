/*
 * Counts the completion events of the icon's skeleton to alternate its two animations, and turns a
 * press into a scene change. Awake finds the skeleton, Start subscribes to its events, and
 * OnComplete then picks the next animation through ChangAnim.
 */
#include "game/decoration/album.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/reflect/enum_info.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/anim_collection_items.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/global_define.h"
#include "game/foundation/utilities.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/loading_texture.h"
#include "game/presentation/scene_transition_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(Album);

void Album::Reflect(engine::TypeBuilder<Album>& t) { t.Method("LoadSceneAlbum", &Album::LoadSceneAlbum); }

void Album::Awake() { m_Skeleton = gameObject()->GetComponent<engine::SkeletonComponent>(); }

void Album::Start() {
  // Without a skeleton state no completion is counted, but the icon can still be pressed.
  if (!m_Skeleton || m_Skeleton->state() == nullptr) return;
  m_Skeleton->state()->Complete.Subscribe(this, [this](engine::TrackEntry& /*entry*/) { OnComplete(); });
}

void Album::OnComplete() {
  if (m_Skeleton && m_Skeleton->AnimationName() == engine::EnumName(AnimCollection::ALBUM::Album_2))
    ChangAnim(std::string(engine::EnumName(AnimCollection::ALBUM::Album_1)), true);
  // The end of Album_2 is counted as well: starting from Album_1 the first flourish comes after 5
  // passes, later ones after 4, since the counter already stands at 1 when Album_1 resumes.
  if (++m_CountComplete >= kPassesPerFlourish) {
    m_CountComplete = 0;
    ChangAnim(std::string(engine::EnumName(AnimCollection::ALBUM::Album_2)), false);
  }
}

void Album::ChangAnim(const std::string& name, bool loop) {
  if (m_Skeleton && m_Skeleton->state() != nullptr) m_Skeleton->state()->SetAnimation(0, name, loop);
}

void Album::OnMouseDown() {
  const LoadingTexture* pack = LoadingTexture::Instance();
  // Presses are dropped, not queued, until loading is complete.
  if (pack == nullptr || !pack->IsLoadingComplete()) return;
  LoadSceneAlbum();
}

void Album::LoadSceneAlbum() {
  if (AudioManager* audio = AudioManager::Instance())
    audio->PlayNewSoundV1("Take-2", 1.0f, false, true, nullptr);
  GameManager::Instance()->p_EffectAlbum = false;
  // The scene loads from the callback given to the transition; it captures nothing, so it does not
  // depend on this object still existing when it runs.
  CSceneTransitionManager::SafeDeloyTransition(
      [] { Utilities::LoadSceneByName(GlobalDefine::PIMBLECAR_SCENE_SNAPSHOT); },
      ENumCollection::SceneTransitionType::Fade);
}

}  // namespace game
