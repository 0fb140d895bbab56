/*
 * Runs one scheduler routine that turns the listed text assets into textures and sprites and
 * serves them by id. Awake registers the instance, records where the bar and its marker stand and
 * starts Decode, which handles an image, waits a frame, raises the step event and updates the bar
 * from the recorded values. A subscriber may free the pack from inside an event, so Decode tests
 * m_released after each one. FreeMemory releases everything once, whether it is called directly or
 * through OnDestroy.
 */
#include "game/presentation/loading_texture.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/render/image_decoder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/routines/scheduler.h"
#include "engine/storage/resources.h"
#include "engine/storage/text_asset.h"
#include "game/foundation/tag_layer_data.h"

// Scene data writes the sprite flags as a list of booleans; the generic
// list reader needs a reference per element, which std::vector<bool> lacks.
template <>
struct engine::FieldTraits<std::vector<bool>> {
  // A value that is not an array leaves `out` untouched; an element that is not a boolean fails
  // the read with the elements before it already stored.
  static bool Read(const nlohmann::json& j, std::vector<bool>& out, ReadContext&) {
    if (!j.is_array()) return false;
    out.clear();
    for (const auto& v : j) {
      if (!v.is_boolean()) return false;
      out.push_back(v.get<bool>());
    }
    return true;
  }
};

namespace game {

PIMBLE_REGISTER_COMPONENT(LoadingTexture);

namespace {
engine::Static<engine::Ref<LoadingTexture>> g_instance{nullptr};
}  // namespace

void LoadingTexture::Reflect(engine::TypeBuilder<LoadingTexture>& t) {
  t.Field("m_MeshLoadingBarHide", &LoadingTexture::m_MeshLoadingBarHide,
          "the bar's filled part (textured quad)")
      .Field("m_gLoadingSlider", &LoadingTexture::m_gLoadingSlider, "marker on the bar's growing edge")
      .Field("m_gLoadingScreen", &LoadingTexture::m_gLoadingScreen, "loading screen shown while decoding")
      .Field("m_listNameTextAssetTexture", &LoadingTexture::m_listNameTextAssetTexture,
             "name of each texture")
      .Field("m_ListTextAssetTexture", &LoadingTexture::m_ListTextAssetTexture, "image bytes, in id order")
      .Field("m_ListSizeTex", &LoadingTexture::m_ListSizeTex, "listed size of each image, pixels")
      .Field("m_listIsSprite", &LoadingTexture::m_listIsSprite, "whether a sprite is made for each image");
}

LoadingTexture* LoadingTexture::Instance() { return g_instance.get().get(); }

void LoadingTexture::Awake() {
  g_instance = engine::Ref<LoadingTexture>(this);  // the newest pack wins
  if (engine::MeshRenderer* bar = m_MeshLoadingBarHide.get()) {
    const auto& material = bar->sharedMaterial();
    if (material && material->mainTexture()) {
      // A 200 by 20 pixel texture gives a scale of (200, 20, 0), which UpdateBar takes as the full
      // bar.
      m_v3OriginScaleMesh = {static_cast<float>(material->mainTexture()->width()),
                             static_cast<float>(material->mainTexture()->height()), 0.0f};
    }
    bar->transform()->set_localScale(m_v3OriginScaleMesh);
    // UpdateBar offsets from this start position each time, so its moves do not add up.
    m_v3OriginPositionMesh = bar->transform()->position();
  }
  if (m_gLoadingSlider) m_v3OriginPositionLoadingBarSlider = m_gLoadingSlider->transform()->position();
  m_decoding = engine::Engine::current().scheduler().Run(Decode());
}

engine::Routine LoadingTexture::Decode() {
  m_isLoadingComplete = false;
  if (m_gLoadingScreen) m_gLoadingScreen->SetActive(true);
  const std::size_t count = m_ListTextAssetTexture.size();
  m_nCurrentFileWasLoaded = 0.0f;
  m_nTotalFileNeededLoading = static_cast<float>(count);
  // The slots exist from the start, so an id whose image is still to come gives null without a
  // warning. m_listSprite grows by one entry per image instead, which is why GetSpr also tests
  // that list's size.
  m_ListTexture.assign(count, nullptr);
  m_listSprite.clear();
  // With no images the loop is skipped, so nothing is divided by a zero total and completion
  // follows directly.
  for (std::size_t i = 0; i < count; ++i) {
    DecodeImage(i);
    // An accepted image delivers its pixels a frame later, so subscribers are told after this
    // wait.
    co_await engine::WaitNextFrame{};
    OnLoadStepbyStep.Invoke(static_cast<int>(i) + 1);
    if (m_released) co_return;  // a subscriber freed the pack
    // Raised after the event: inside the handler for id 1, LoadedCount() still gives 0.
    m_nCurrentFileWasLoaded += 1.0f;
    UpdateBar(m_nCurrentFileWasLoaded / m_nTotalFileNeededLoading);
  }
  // Set before the event, so code that tests the flag to choose between acting now and subscribing
  // cannot miss the single event.
  m_isLoadingComplete = true;
  OnLoadingComplete.Invoke();
  if (m_released) co_return;
  // The screen stays up one frame longer than the completion event, which covers the changes its
  // handlers make.
  co_await engine::WaitNextFrame{};
  if (m_gLoadingScreen) m_gLoadingScreen->SetActive(false);
}

void LoadingTexture::DecodeImage(std::size_t index) {
  const auto& asset = m_ListTextAssetTexture[index];
  // The parallel lists may be shorter than the list of images: a missing
  // size is taken from the image, a missing name is empty, a missing flag
  // makes no sprite.
  const bool listedSize = index < m_ListSizeTex.size();
  const engine::Vector2 size = listedSize ? m_ListSizeTex[index] : engine::Vector2{};
  auto texture = std::make_shared<engine::Texture2D>(static_cast<int>(size.x), static_cast<int>(size.y),
                                                     engine::TextureFormat::ARGB32);
  if (asset) {
    const auto& bytes = asset->bytes();
    texture->LoadImageAsync(engine::ImageBytes(bytes));
  }
  texture->set_name(index < m_listNameTextAssetTexture.size() ? m_listNameTextAssetTexture[index]
                                                              : std::string());
  texture->set_filterMode(engine::FilterMode::Point);
  const bool makeSprite = index < m_listIsSprite.size() && m_listIsSprite[index];
  std::shared_ptr<engine::Sprite> sprite;
  if (makeSprite) {
    // The sprite's rectangle is the listed size, but never more than the
    // decoded image holds.
    const float w = listedSize ? size.x : static_cast<float>(texture->width());
    const float h = listedSize ? size.y : static_cast<float>(texture->height());
    // Listed 128x64 but decoded as 100x64, the sprite is cut to 100x64 and a warning is logged.
    // Decoded as 256x64, it covers just the listed 128x64.
    const float cw = std::min(w, static_cast<float>(texture->width()));
    const float ch = std::min(h, static_cast<float>(texture->height()));
    if (cw < w || ch < h) {
      engine::LogWarning("LoadingTexture: image {} is {}x{}, smaller than its listed {}x{}", index + 1,
                         texture->width(), texture->height(), w, h);
    }
    sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, cw, ch}, {0.5f, 0.5f}, 1.0f,
                                    engine::SpriteMeshType::Tight);
  }
  // Pushed even when null, so that a sprite's index stays equal to its image's index.
  m_listSprite.push_back(std::move(sprite));
  texture->Apply();
  m_ListTexture[index] = std::move(texture);
}

// Shrinks the bar towards its left edge. With w = 200 and progress 0.25, a one-unit quad becomes
// 50 wide and its centre moves by 0.75 * 200 * -0.5 = -75, so the left edge stays at -100 from the
// recorded centre. The texture scale shrinks by the same factor, so the image is cropped rather
// than squeezed. The marker stands 50 to the right of its recorded position.
void LoadingTexture::UpdateBar(float progress) {
  const float w = m_v3OriginScaleMesh.x;
  const float h = m_v3OriginScaleMesh.y;
  if (engine::MeshRenderer* bar = m_MeshLoadingBarHide.get()) {
    if (const auto& material = bar->material()) material->set_mainTextureScale({progress, 1.0f});
    bar->transform()->set_localScale({progress * w, h, 0.0f});
    engine::Vector3 p = m_v3OriginPositionMesh;
    p.x += (1.0f - progress) * w * -0.5f;
    bar->transform()->set_position(p);
  }
  if (m_gLoadingSlider) {
    engine::Vector3 p = m_v3OriginPositionLoadingBarSlider;
    p.x += progress * w;
    m_gLoadingSlider->transform()->set_position(p);
  }
}

bool LoadingTexture::InRange(int id, const char* caller) const {
  // The first test must refuse 0, which would pass the second and then give index -1. After
  // FreeMemory the list is empty and no id is in range.
  if (id >= 1 && static_cast<std::size_t>(id) <= m_ListTexture.size()) return true;
  engine::LogWarning("LoadingTexture::{}: no image {} (the pack has {})", caller, id, m_ListTexture.size());
  return false;
}

std::shared_ptr<engine::Texture2D> LoadingTexture::GetTex(int id) const {
  if (!InRange(id, "GetTex")) return nullptr;
  return m_ListTexture[static_cast<std::size_t>(id - 1)];
}

std::shared_ptr<engine::Texture2D> LoadingTexture::GetTex(int id, engine::Vector2& size) const {
  // Taken from the scene's list, not from the texture, so an image without a listed size gives
  // zero along with its texture.
  size = GetSize(id);
  return GetTex(id);
}

std::shared_ptr<engine::Sprite> LoadingTexture::GetSpr(int id) const {
  if (!InRange(id, "GetSpr")) return nullptr;
  const auto index = static_cast<std::size_t>(id - 1);
  return index < m_listSprite.size() ? m_listSprite[index] : nullptr;
}

engine::Vector2 LoadingTexture::GetSize(int id) const {
  if (id < 1 || static_cast<std::size_t>(id) > m_ListSizeTex.size()) {
    engine::LogWarning("LoadingTexture::GetSize: no size listed for image {}", id);
    return {};
  }
  return m_ListSizeTex[static_cast<std::size_t>(id - 1)];
}

void LoadingTexture::FreeMemory(const std::function<void()>& callback) {
  if (!m_released) {
    // Set first, because destroying the object below leads to OnDestroy, which calls FreeMemory
    // again; that second call must find nothing to do.
    m_released = true;
    // Decoding has to end before the lists are cleared, since its next pass would index them.
    engine::Engine::current().scheduler().Kill(m_decoding);
    for (const auto& texture : m_ListTexture) engine::Destroy(texture);
    m_ListTexture.clear();
    m_listSprite.clear();
    m_ListTextAssetTexture.clear();
    m_gLoadingScreen.reset();
    m_MeshLoadingBarHide.reset();
    m_gLoadingSlider.reset();
    // A newer pack may have registered since; its entry must stay.
    if (Instance() == this) g_instance = engine::Ref<LoadingTexture>();
    engine::Destroy(gameObject());
    // Comes after the lists are cleared, so the pack's own references no longer hold the assets.
    engine::Engine::current().resources().UnloadUnusedAssets();
  }
  // Runs even when the pack was already released, so a caller waiting on it is still answered.
  if (callback) callback();
}

void LoadingTexture::OnDestroy() {
  engine::Engine::current().scheduler().KillAll(CTagLayerData::SCHED_CAN_BE_KILLED_TAG);
  FreeMemory(nullptr);
  OnLoadingComplete.Clear();
  OnLoadStepbyStep.Clear();
}

}  // namespace game
