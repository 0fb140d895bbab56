/*
 * Runs the advertising banner from configuration to store page. Start wires the tap and, when the
 * list is to be fetched, launches a routine that reads it; a list with usable entries picks one at
 * random and launches a second routine for its picture. Only when that picture has decoded and is
 * put on display do the entry's store links replace the current ones. Both routines wait while the
 * component may vanish, hence they hold a Ref and test it before touching members. Taps reach
 * OpenURL through UIManager's gate.
 */
#include "game/presentation/app_promote.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/net/open_url.h"
#include "engine/net/url_policy.h"
#include "engine/render/image_decoder.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/routines/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(AppPromote);

engine::Static<std::string> AppPromote::ST_ListEndpoint{};
engine::Static<std::string> AppPromote::ST_AllowedHost{};

void AppPromote::Reflect(engine::TypeBuilder<AppPromote>& t) {
  // No operation is registered: scene data cannot open a store page
  // without the gate, nor wire the tap a second time.
  t.Field("CanvasPromote", &AppPromote::CanvasPromote, "the banner's canvas, shown or hidden whole")
      .Field("Img", &AppPromote::Img, "the banner picture; its button opens the gate")
      .Field("AutoShowAppPromote", &AppPromote::AutoShowAppPromote, "show the banner by itself")
      .Field("LoadConfigFromServer", &AppPromote::LoadConfigFromServer, "fetch the promotion list");
}

void AppPromote::Start() {
  // The tap is wired once, now: a list that never arrives, or one without
  // entries, still leads (behind the gate) to the default page.
  SetupEventButton();
  // Without a fetch the canvas simply follows AutoShowAppPromote, so false hides it. With a fetch
  // its state is left alone until a picture has decoded.
  if (!LoadConfigFromServer) {
    ShowAppPromote(AutoShowAppPromote);
    return;
  }
  urlConfig = ST_ListEndpoint.get();
  listAppPromote.clear();
  if (urlConfig.empty()) {  // no feed configured: nothing to fetch, nothing to say
    getConfigDone = true;
    return;
  }
  if (!promo::IsFeedUrl(urlConfig, AllowedHost())) {
    engine::LogWarning("Promotion list '{}' refused: not a feed address", urlConfig);
    // Marks the fetch as settled although nothing was requested; otherwise OnPromoteClick would go
    // on ignoring taps.
    getConfigDone = true;
    return;
  }
  m_Routines.push_back(
      engine::Engine::current().scheduler().Run(ListRoutine(engine::Ref<AppPromote>(this), urlConfig)));
}

// Kills the list and picture routines so that neither resumes for this component, then destroys
// the texture on display. A texture still decoding is not in m_Picture; its routine holds it.
void AppPromote::OnDestroy() {
  for (const engine::RoutineHandle& handle : m_Routines) engine::Engine::current().scheduler().Kill(handle);
  m_Routines.clear();
  if (m_Picture) engine::Destroy(m_Picture);
}

// Handles stay in m_Routines after their routine ends, so the scheduler is asked about them. The
// picture routine is added while the list routine is still executing, and its decoding wait counts
// as fetching too.
bool AppPromote::isFetching() const {
  const engine::Scheduler& scheduler = engine::Engine::current().scheduler();
  return std::any_of(m_Routines.begin(), m_Routines.end(),
                     [&](const engine::RoutineHandle& handle) { return scheduler.IsRunning(handle); });
}

std::string AppPromote::AllowedHost() const {
  return ST_AllowedHost.get().empty() ? engine::UrlHost(ST_ListEndpoint.get()) : ST_AllowedHost.get();
}

void AppPromote::ShowAppPromote(bool status) {
  if (CanvasPromote) CanvasPromote->SetActive(status);
}

void AppPromote::SetupEventButton() {
  if (m_TapWired || !Img) return;
  auto* button = Img->gameObject()->GetComponent<engine::Button>();
  if (button == nullptr) return;
  m_TapWired = true;
  button->onClick.AddListener(this, [this] { OnPromoteClick(); });
}

void AppPromote::OnPromoteClick() {
  // Taps are dropped while the list is pending. After that a picture may still be loading, and a
  // tap then leads to the page urlApp already holds.
  if (LoadConfigFromServer && !getConfigDone) return;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->PlayNewSoundV1("Stop-engine-Wav", 1.0f, false, false, nullptr);
  }
  UIManager* manager = UIManager::Instance();
  if (manager == nullptr) return;  // no gate in this scene: the sound only
  manager->ShowVerify(
      [self = engine::Ref<AppPromote>(this)] {
        if (self) self->OpenURL();
      },
      nullptr, nullptr);
}

// The address is taken by value because the coroutine keeps its parameters across the wait, and a
// reference could dangle by then.
engine::Routine AppPromote::ListRoutine(engine::Ref<AppPromote> self, std::string url) {
  auto request = engine::HttpRequest::Get(url, promo::ListLimits());
  engine::WaitUntil done{[request] { return request->isDone(); }};
  co_await done;
  if (self) self->OnList(*request);  // the banner may be gone with its scene
}

void AppPromote::OnList(const engine::HttpRequest& request) {
  if (request.succeeded()) {
    ParseData(request.body());
  } else {
    engine::LogWarning("Promotion list '{}' not read: status {} {}", request.url(), request.responseCode(),
                       request.error());
  }
  getConfigDone = true;
}

// Appends to listAppPromote without clearing it; Start does the clearing, so a further call adds
// to the earlier entries and chooses among them all.
void AppPromote::ParseData(const std::string& data) {
  const std::string host = AllowedHost();
  for (PromoAppConfig& entry : promo::ParseList(data)) {
    // An entry whose pictures are not on the feed's host is never fetched.
    if (promo::IsFeedUrl(promo::PictureUrl(entry, engine::Screen::width()), host)) {
      listAppPromote.push_back(std::move(entry));
    }
  }
  if (!listAppPromote.empty()) randomAppPromote();
}

void AppPromote::randomAppPromote() {
  if (listAppPromote.empty()) return;
  // The index is used unchecked, which relies on Range leaving out its upper bound: three entries
  // give 0, 1 or 2.
  const int index = engine::Random::Range(0, static_cast<int>(listAppPromote.size()));
  m_Chosen = listAppPromote[static_cast<std::size_t>(index)];
  urlImg = promo::PictureUrl(*m_Chosen, engine::Screen::width());
  m_Routines.push_back(
      engine::Engine::current().scheduler().Run(PictureRoutine(engine::Ref<AppPromote>(this), urlImg)));
}

engine::Routine AppPromote::PictureRoutine(engine::Ref<AppPromote> self, std::string url) {
  auto request = engine::HttpRequest::Get(url, promo::PictureLimits());
  engine::WaitUntil done{[request] { return request->isDone(); }};
  co_await done;
  if (!self) co_return;
  // Decoded off the frame thread: a banner picture would cost its frame
  // about a millisecond. The banner changes only once it is whole.
  const std::shared_ptr<engine::Texture2D> texture = self->StartPictureDecode(*request);
  if (!texture) co_return;
  engine::WaitUntil decoded{[texture] { return !texture->pixelsPending(); }};
  co_await decoded;
  if (self) self->OnPictureDecoded(texture);
}

std::shared_ptr<engine::Texture2D> AppPromote::StartPictureDecode(const engine::HttpRequest& request) const {
  if (!request.succeeded()) {
    engine::LogWarning("Promotion picture '{}' not shown: status {} {}", request.url(),
                       request.responseCode(), request.error());
    return nullptr;
  }
  const auto bytes = engine::ImageBytes(request.body());
  const auto size = engine::ImageSize(bytes);
  // Both sides must be positive and within the caps, and this is settled before LoadImageAsync so
  // that an oversized picture is not decoded.
  const bool withinCaps = size && size->first > 0 && size->second > 0 &&
                          size->first <= promo::kMaxPictureWidth && size->second <= promo::kMaxPictureHeight;
  auto texture = withinCaps ? std::make_shared<engine::Texture2D>(1, 1) : nullptr;
  if (!texture || !texture->LoadImageAsync(bytes)) {
    engine::LogWarning("Promotion picture '{}' refused: not a picture within {} x {}", request.url(),
                       promo::kMaxPictureWidth, promo::kMaxPictureHeight);
    return nullptr;
  }
  return texture;
}

void AppPromote::OnPictureDecoded(const std::shared_ptr<engine::Texture2D>& texture) {
  if (texture->pixelsFailed()) {
    engine::LogWarning("Promotion picture '{}' does not decode", urlImg);
    return;
  }
  if (AutoShowAppPromote) ShowAppPromote(true);
  getConfigDone = true;
  ShowPicture(texture);
}

void AppPromote::ShowPicture(const std::shared_ptr<engine::Texture2D>& texture) {
  if (!Img || !m_Chosen) return;
  const auto w = static_cast<float>(texture->width());
  const auto h = static_cast<float>(texture->height());
  auto sprite = engine::Sprite::Create(texture, {0, 0, w, h}, {0, 0});
  if (!sprite) return;
  // The old texture goes only after the new sprite exists, so a failed creation keeps the current
  // picture.
  if (m_Picture) engine::Destroy(m_Picture);
  m_Picture = texture;
  Img->set_sprite(std::move(sprite));
  // The rectangle takes half the pixel size: a 600 x 300 picture gets 300 x 150.
  if (auto* rect = Img->rectTransform()) rect->set_sizeDelta({w / 2.0f, h / 2.0f});
  Img->transform()->set_localScale(engine::Vector3::One());
  // The chosen app's page only once its picture shows: a failed picture
  // must not open the page of an app the child never saw.
  urlApp = m_Chosen->urlStore;
  urlAppleApp = m_Chosen->urlAppleStore;
}

// The link is tested at the moment of opening, so a value that other code assigned to the public
// address fields passes the same test.
void AppPromote::Open(const std::string& url) {
  if (promo::IsStoreLink(url)) {
    engine::OpenURL(url);
    return;
  }
  engine::LogWarning("Store link '{}' refused; the default page opens", url);
  engine::OpenURL(kDefaultStoreUrl);
}

void AppPromote::OpenURL() { Open(urlApp); }
void AppPromote::OpenAppleURL() { Open(urlAppleApp); }
void AppPromote::OpenAmazonURL() { Open(urlAmazonApp); }

}  // namespace game
