/*
 * Toggles between two looks by pairing the marker's active state with the picture's alpha; an
 * unset reference is skipped.
 */
#include "game/presentation/app_promote_manager.h"

namespace game {
namespace {

// Changes alpha alone, writing back the colour it read, so a tint survives switching; the image
// object itself is not deactivated at zero alpha.
void SetAlpha(engine::Image* image, float alpha) {
  if (image == nullptr) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(AppPromoteManager);

void AppPromoteManager::Reflect(engine::TypeBuilder<AppPromoteManager>& t) {
  t.Field("image", &AppPromoteManager::image, "the picture")
      .Field("more", &AppPromoteManager::more, "the \"more\" marker")
      .Method("ShowImage", &AppPromoteManager::ShowImage)
      .Method("ShowIconMore", &AppPromoteManager::ShowIconMore);
}

void AppPromoteManager::ShowImage() {
  if (more) more->SetActive(false);
  SetAlpha(image.get(), 1.0f);
}

void AppPromoteManager::ShowIconMore() {
  if (more) more->SetActive(true);
  SetAlpha(image.get(), 0.0f);
}

}  // namespace game
