/*
 * Turns pointer actions into handler callbacks, one press at a time. RaycastAll gathers hits from
 * the registered raycasters and sorts them topmost first; the first live one decides the hover
 * chain, the pressed object and the drag target. PointerPressed starts a gesture by resetting
 * data_ and setting pressed_, and moves, idle frames and the release route callbacks only while
 * pressed_ holds. Handlers receive the shared data_, so its fields are filled in before the
 * callbacks that read them.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_dispatch.h"

namespace engine {
namespace {

// Strict "a lies above b" for the documented order; equal results keep
// their gathering order (registration, then the raycaster's own).
bool Above(const RaycastResult& a, const RaycastResult& b) {
  if (a.raycasterPriority != b.raycasterPriority) return a.raycasterPriority > b.raycasterPriority;
  if (a.sortingLayerIndex != b.sortingLayerIndex) return a.sortingLayerIndex > b.sortingLayerIndex;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  return a.depth > b.depth;
}

const RaycastResult* Topmost(const std::vector<RaycastResult>& hits) {
  // Targets are checked again here because an object may have died since the hits were gathered.
  for (const RaycastResult& r : hits) {
    if (r.target) return &r;
  }
  return nullptr;
}

std::vector<GameObject*> SelfAndAncestors(GameObject* object) {
  std::vector<GameObject*> chain;
  // A null object gives an empty chain, which is how UpdateHover(nullptr) makes everything hovered
  // exit.
  for (GameObject* o = object; o != nullptr;) {
    chain.push_back(o);
    Transform* parent = o->transform()->parent();
    o = parent != nullptr ? parent->gameObject() : nullptr;
  }
  return chain;
}

}  // namespace

EventSystem* EventSystem::current() {
  InputSystem* input = InputSystem::current();
  return input != nullptr ? &input->eventSystem() : nullptr;
}

void EventSystem::RegisterRaycaster(Raycaster* raycaster) {
  if (raycaster == nullptr) return;
  // Forget raycasters that died first: a new one may live at a dead one's
  // address and must not be taken for it.
  std::erase_if(raycasters_, [](const Registration& r) { return r.tracked && !r.life; });
  for (const Registration& r : raycasters_) {
    if (r.raycaster == raycaster) return;
  }
  // A raycaster that is not an Object has a null life from the start; tracked keeps that from
  // being read as death.
  auto* object = dynamic_cast<Object*>(raycaster);
  raycasters_.push_back({raycaster, Ref<Object>(object), object != nullptr});
}

void EventSystem::UnregisterRaycaster(Raycaster* raycaster) {
  std::erase_if(raycasters_, [raycaster](const Registration& r) { return r.raycaster == raycaster; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
  std::erase_if(raycasters_, [](const Registration& r) { return r.tracked && !r.life; });
  std::vector<RaycastResult> hits;
  // A snapshot: a raycaster may not, but could, register another.
  const std::vector<Registration> snapshot = raycasters_;
  for (const Registration& r : snapshot) {
    // A raycaster called earlier in this loop may have destroyed this one.
    if (r.tracked && !r.life) continue;
    if (r.raycaster->raycastEnabled()) r.raycaster->Raycast(screen, hits);
  }
  std::erase_if(hits, [](const RaycastResult& h) { return !h.target; });
  std::stable_sort(hits.begin(), hits.end(), Above);
  return hits;
}

bool EventSystem::Active() {
  if (enabled_) return true;
  // Switched off: what was hovered is left, the press is forgotten.
  pressed_ = false;
  // This also drops the press and drag targets, so they get no up or end drag.
  data_ = {};
  UpdateHover(nullptr);
  return false;
}

void EventSystem::UpdateHover(GameObject* top) {
  const std::vector<GameObject*> chain = SelfAndAncestors(top);
  auto contains = [](const auto& list, const GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  // The old chain is copied out and hovered_ replaced before any callback runs, so
  // IsPointerOverGameObject already gives the new answer inside exit and enter handlers.
  std::vector<GameObject*> before;
  for (const Ref<GameObject>& h : hovered_) {
    if (h) before.push_back(h.get());
  }
  hovered_.assign(chain.begin(), chain.end());
  for (GameObject* o : before) {
    if (!contains(chain, o))
      ExecuteHandlers<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(data_); });
  }
  for (GameObject* o : chain) {
    if (!contains(before, o))
      ExecuteHandlers<IPointerEnterHandler>(o, [&](auto& h) { h.OnPointerEnter(data_); });
  }
}

void EventSystem::PointerPressed(Vector2 screen, const std::vector<RaycastResult>& hits) {
  if (!Active()) return;
  const RaycastResult* top = Topmost(hits);
  data_ = {};
  data_.position = screen;
  data_.pressPosition = screen;
  if (top != nullptr) data_.worldPosition = top->worldPosition;
  pressed_ = true;
  const Ref<GameObject> hit = top != nullptr ? top->target : nullptr;
  UpdateHover(hit.get());
  if (!hit) return;
  if (GameObject* down = FindHandlerUp<IPointerDownHandler>(hit.get())) {
    data_.pointerPress = down;
    ExecuteHandlers<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(data_); });
  } else {
    data_.pointerPress = FindHandlerUp<IPointerClickHandler>(hit.get());
  }
  // The drag target is looked up after the down handlers had their say.
  data_.pointerDrag = FindHandlerUp<IDragHandler>(hit.get());
}

void EventSystem::PointerMoved(Vector2 screen, const std::vector<RaycastResult>& hits) {
  if (!Active()) return;
  // The delta needs the previous position, so it is taken before that is overwritten.
  data_.delta = screen - data_.position;
  data_.position = screen;
  if (!pressed_) return;
  const RaycastResult* top = Topmost(hits);
  data_.worldPosition = top != nullptr ? top->worldPosition : Vector3{};
  UpdateHover(top != nullptr ? top->target.get() : nullptr);
  BeginDragIfFar();
  // The move that begins a drag also delivers its first OnDrag. Pressed at (0,0), a move to (6,0)
  // sends neither; a further move to (12,0) sends begin drag, then drag with delta (6,0).
  if (data_.dragging && data_.delta != Vector2{}) {
    ExecuteHandlers<IDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.OnDrag(data_); });
  }
}

void EventSystem::BeginDragIfFar() {
  if (data_.dragging || !data_.pointerDrag) return;
  // Measured straight from the press position, not along the path travelled; exactly 10 pixels is
  // enough.
  if (Vector2::Distance(data_.position, data_.pressPosition) < kDragThreshold) return;
  data_.dragging = true;
  ExecuteHandlers<IBeginDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.OnBeginDrag(data_); });
  if (data_.pointerPress != data_.pointerDrag) {
    ExecuteHandlers<IPointerUpHandler>(data_.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data_); });
    data_.pointerPress = nullptr;
    data_.eligibleForClick = false;
  }
}

void EventSystem::PointerReleased(Vector2 screen, const std::vector<RaycastResult>& hits) {
  if (!Active() || !pressed_) return;
  data_.position = screen;
  data_.delta = {};
  const RaycastResult* top = Topmost(hits);
  if (top != nullptr) data_.worldPosition = top->worldPosition;
  GameObject* pressed = data_.pointerPress.get();
  ExecuteHandlers<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data_); });
  GameObject* clickHandler =
      top != nullptr ? FindHandlerUp<IPointerClickHandler>(top->target.get()) : nullptr;
  // The null test matters: with no pressed object and no click handler under the pointer, both
  // sides would be null and compare equal.
  if (data_.eligibleForClick && pressed != nullptr && clickHandler == pressed) {
    ExecuteHandlers<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging) {
    ExecuteHandlers<IEndDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(data_); });
  }
  // Cleared only after end drag, whose handlers can still read the targets and the dragging flag;
  // the exit callbacks below see them reset.
  pressed_ = false;
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  UpdateHover(nullptr);
}

void EventSystem::PointerIdle(Vector2 screen) {
  // Active() comes first so that switching off still clears the hover when nothing is pressed.
  if (!Active() || !pressed_) return;
  // No hits are passed in on an idle frame, so it casts its own, and only once a press is known to
  // be held.
  const std::vector<RaycastResult> hits = RaycastAll(screen);
  const RaycastResult* top = Topmost(hits);
  UpdateHover(top != nullptr ? top->target.get() : nullptr);
}

}  // namespace engine
