/*
 * Finds the graphics of one canvas under a screen point and ranks them topmost first. Awake
 * registers the raycaster with the event system, if one exists by then; Raycast appends one
 * canvas's sorted hits to the caller's list. RaycastAll gathers the hits of all active raycasters
 * and sorts them again with the same IsAbove order.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/input/event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/scene_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void GraphicRaycaster::Awake() {
  if (EventSystem* events = EventSystem::current()) events->RegisterRaycaster(this);
}

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) {
  Canvas* canvas = Canvas::Of(*gameObject());
  // The canvas must sit on this very object; a canvas found elsewhere does not count.
  if (!raycastEnabled() || canvas == nullptr || canvas->gameObject() != gameObject()) return;
  // Fitted before the graphics are collected and tested, since the fit may change the hierarchy.
  canvas->FitToScreen();
  const std::vector<Graphic*> graphics = gameObject()->GetComponentsInChildren<Graphic>();
  std::vector<RaycastResult> hits;
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    const Graphic& g = *graphics[i];
    Vector3 world;
    // A graphic under a nested enabled canvas resolves to that canvas and is skipped here.
    if (!g.isActiveAndEnabled() || !g.raycastTarget() || g.canvas() != canvas) continue;
    if (!CanvasGroup::BlocksRaycastsAt(*g.gameObject()) || !g.ContainsScreenPoint(screenPosition, &world))
      continue;
    RaycastResult hit;
    hit.target = g.gameObject();
    hit.sortingLayerIndex = canvas->sortingLayerIndex();
    hit.sortingOrder = canvas->sortingOrder();
    // The index counts skipped graphics too, so depths may have gaps but keep hierarchy order.
    hit.depth = static_cast<float>(i);
    hit.worldPosition = world;
    hit.raycasterPriority = canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? kOverlayPriority : 0;
    hits.push_back(hit);
  }
  std::stable_sort(hits.begin(), hits.end(), IsAbove);
  results.insert(results.end(), hits.begin(), hits.end());
}

bool GraphicRaycaster::IsAbove(const RaycastResult& a, const RaycastResult& b) {
  // Compared key by key, larger first: an overlay hit (1, 0, 0, 3) lies above a world hit (0, 5,
  // 9, 40) because the priority decides at once.
  return std::tie(a.raycasterPriority, a.sortingLayerIndex, a.sortingOrder, a.depth) >
         std::tie(b.raycasterPriority, b.sortingLayerIndex, b.sortingOrder, b.depth);
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPosition) {
  std::vector<RaycastResult> results;
  // Raycast may change the hierarchy (a fit to the screen); walk a copy.
  const std::vector<GraphicRaycaster*> raycasters = ComponentsInSceneOrder<GraphicRaycaster>();
  for (GraphicRaycaster* raycaster : raycasters) {
    const GameObject& object = *raycaster->gameObject();
    if (object.activeInHierarchy() && !object.pendingDestroy()) raycaster->Raycast(screenPosition, results);
  }
  // Each canvas's hits are already sorted, but not against the other canvases'. Full ties keep the
  // order in which the raycasters were visited.
  std::stable_sort(results.begin(), results.end(), IsAbove);
  return results;
}

PIMBLE_REGISTER_COMPONENT(GraphicRaycaster);

}  // namespace engine
