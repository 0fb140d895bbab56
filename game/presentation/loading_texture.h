#pragma once

// LoadingTexture: the scene's texture pack. At its creation it decodes the
// images stored as bytes in its text assets, one per frame, behind a
// loading screen with a progress bar, and then owns every texture and
// sprite it made until it is destroyed. Others address the images by a
// 1-based id and either wait for OnLoadStepbyStep (one event per image, a
// frame after its decode) or OnLoadingComplete (once, after the last step
// event). Both are raised once: a late subscriber tests the step count or
// IsLoadingComplete first.
//
// Destroying the pack kills every scheduler routine tagged "CANBEKILLED"
// (the scene's delayed calls), stops its own decoding and destroys its
// textures, even those other components still show.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routines/routine.h"

namespace engine {
class Sprite;
class TextAsset;
class Texture2D;
}  // namespace engine

namespace game {

class LoadingTexture : public engine::Component {
 public:
  /// The pack of the most recently created LoadingTexture; null when the
  /// scene has none or it has been destroyed.
  static LoadingTexture* Instance();

  engine::Event<> OnLoadingComplete;    ///< once, when every image is decoded
  engine::Event<int> OnLoadStepbyStep;  ///< once per image, with its 1-based id

  engine::Ref<engine::MeshRenderer> m_MeshLoadingBarHide;  ///< the bar's filled part, a textured quad
  engine::Ref<engine::GameObject> m_gLoadingSlider;        ///< marker riding the bar's growing edge
  engine::Ref<engine::GameObject> m_gLoadingScreen;        ///< shown while decoding
  std::vector<std::string> m_listNameTextAssetTexture;     ///< name of each decoded texture
  std::vector<std::shared_ptr<engine::TextAsset>> m_ListTextAssetTexture;  ///< PNG/JPEG bytes, in id order
  std::vector<engine::Vector2> m_ListSizeTex;  ///< listed width and height of each image, pixels
  std::vector<bool> m_listIsSprite;            ///< whether a sprite is made for each image

  bool IsLoadingComplete() const { return m_isLoadingComplete; }
  /// Images whose step event has been raised.
  int LoadedCount() const { return static_cast<int>(m_nCurrentFileWasLoaded); }

  /// Texture `id` (1-based); null (logged) for an id outside the pack.
  std::shared_ptr<engine::Texture2D> GetTex(int id) const;
  /// Texture `id` and its listed size.
  std::shared_ptr<engine::Texture2D> GetTex(int id, engine::Vector2& size) const;
  /// Sprite `id`; null when that image is not flagged as a sprite or the
  /// id is outside the pack (logged).
  std::shared_ptr<engine::Sprite> GetSpr(int id) const;
  /// Listed size of image `id`; zero (logged) outside the pack.
  engine::Vector2 GetSize(int id) const;
  /// Destroys every texture made, forgets the lists, stops decoding,
  /// unregisters, destroys the pack's object, releases unused assets, then
  /// calls `callback` when set.
  void FreeMemory(const std::function<void()>& callback);

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<LoadingTexture>& t);

 private:
  engine::Routine Decode();
  void DecodeImage(std::size_t index);
  void UpdateBar(float progress);
  /// Whether `id` names an image of the pack; logs when not.
  bool InRange(int id, const char* caller) const;

  std::vector<std::shared_ptr<engine::Texture2D>> m_ListTexture;  // index = id - 1
  std::vector<std::shared_ptr<engine::Sprite>> m_listSprite;      // one per image, null when none
  engine::Vector3 m_v3OriginScaleMesh;                            // (bar texture width, height, 0)
  engine::Vector3 m_v3OriginPositionMesh;
  engine::Vector3 m_v3OriginPositionLoadingBarSlider;
  bool m_isLoadingComplete = false;
  float m_nTotalFileNeededLoading = 0.0f;
  float m_nCurrentFileWasLoaded = 0.0f;
  engine::RoutineHandle m_decoding;
  bool m_released = false;
};

}  // namespace game
