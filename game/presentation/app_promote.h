#pragma once

// AppPromote: a banner that advertises another app. It fetches the list of
// promoted apps, picks one, downloads its picture in the resolution that
// suits the screen and shows it; a tap opens the app's store page, but only
// behind the parental gate. Every address from the list is checked first
// (see promo_list.h); refusals are warnings, and whatever fails leaves the
// scene's own picture and the default store page.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/static_state.h"
#include "engine/net/http_request.h"
#include "engine/reflect/type_registry.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"
#include "game/presentation/promo_list.h"

namespace engine {
class Texture2D;
}

namespace game {

class AppPromote : public engine::Component {
 public:
  using AppConfig = PromoAppConfig;

  /// Where the list comes from; empty (the default) fetches nothing.
  static engine::Static<std::string> ST_ListEndpoint;
  /// The host pictures may come from; empty: the list endpoint's.
  static engine::Static<std::string> ST_AllowedHost;
  /// The page opened when the chosen app's own link is missing or refused.
  static constexpr const char* kDefaultStoreUrl = "market://details?id=org.example.pimblecar";

  engine::Ref<engine::GameObject> CanvasPromote;  ///< the banner's canvas, shown or hidden whole
  engine::Ref<engine::Image> Img;                 ///< the picture; its button opens the gate
  bool AutoShowAppPromote = false;                ///< show the banner by itself
  bool LoadConfigFromServer = false;              ///< fetch the promotion list
  std::string urlConfig;                          ///< the list's address, set at the first frame
  std::string urlImg;                             ///< the picture's address once an entry is chosen
  std::string urlApp = kDefaultStoreUrl;          ///< store page of OpenURL
  std::string urlAppleApp = kDefaultStoreUrl;     ///< store page of OpenAppleURL
  std::string urlAmazonApp = kDefaultStoreUrl;    ///< store page of OpenAmazonURL
  bool getConfigDone = false;                     ///< the list's response has been read
  std::vector<AppConfig> listAppPromote;          ///< the entries of the list

  void ShowAppPromote(bool status);
  /// Wires the tap to the button on Img; once, whatever calls it.
  void SetupEventButton();
  void OnPromoteClick();
  /// Reads a list body; a list with entries chooses one.
  void ParseData(const std::string& data);
  void randomAppPromote();
  /// Open the store pages; a link that is not into the store opens the
  /// default page. Not callable from scene data: every store link passes
  /// the gate.
  void OpenURL();
  void OpenAppleURL();
  void OpenAmazonURL();

  /// Whether a list or picture request is still on its way.
  bool isFetching() const;

  void Start() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<AppPromote>& t);

 private:
  static engine::Routine ListRoutine(engine::Ref<AppPromote> self, std::string url);
  static engine::Routine PictureRoutine(engine::Ref<AppPromote> self, std::string url);
  void OnList(const engine::HttpRequest& request);
  /// A texture whose pixels are on their way from the response; null (and
  /// a warning) for a failed response or one that is not a picture within
  /// the caps.
  std::shared_ptr<engine::Texture2D> StartPictureDecode(const engine::HttpRequest& request) const;
  void OnPictureDecoded(const std::shared_ptr<engine::Texture2D>& texture);
  void ShowPicture(const std::shared_ptr<engine::Texture2D>& texture);
  std::string AllowedHost() const;
  static void Open(const std::string& url);

  std::optional<AppConfig> m_Chosen;
  std::shared_ptr<engine::Texture2D> m_Picture;
  bool m_TapWired = false;
  std::vector<engine::RoutineHandle> m_Routines;
};

}  // namespace game
