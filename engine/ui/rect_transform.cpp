/*
 * Places a rectangle inside its parent's rectangle and keeps the transform's local position in
 * step with anchors, pivot and anchored position. Data flows both ways: Relayout computes local
 * positions from the fields, while SyncFromLocal turns a local position written directly back into
 * an anchored position, using placedAt_ to notice the difference. The setters therefore run
 * SyncTree, change the field, then Relayout, in that order. Both walks descend through the rect
 * children held in the family cache.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void RectTransform::set_anchorMin(Vector2 v) {
  // Must come before the change: outside writes are converted with the old anchors, and Relayout
  // would otherwise overwrite them here and in the rects below.
  SyncTree();
  anchorMin_ = v;
  Relayout();
}

void RectTransform::set_anchorMax(Vector2 v) {
  SyncTree();
  anchorMax_ = v;
  Relayout();
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromLocal();
  return anchoredPosition_;
}

void RectTransform::set_anchoredPosition(Vector2 v) {
  SyncTree();
  anchoredPosition_ = v;
  Relayout();
}

void RectTransform::set_sizeDelta(Vector2 v) {
  SyncTree();
  sizeDelta_ = v;
  Relayout();
}

void RectTransform::set_pivot(Vector2 v) {
  SyncTree();
  pivot_ = v;
  Relayout();
}

const RectTransform::RectFamily& RectTransform::family() const {
  const std::uint64_t now = Engine::current().world().hierarchyVersion();
  // Rebuilt only when the world's hierarchy version has moved, so the stored pointers rely on that
  // version changing with each re-parenting.
  if (family_.version != now) {
    family_.parent = dynamic_cast<const RectTransform*>(parent());
    family_.children.clear();
    for (Transform* child : children()) {
      if (auto* rect = dynamic_cast<RectTransform*>(child)) family_.children.push_back(rect);
    }
    family_.version = now;
  }
  return family_;
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parentRect = family().parent;
  return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect p = ParentRect();
  const Vector2 lo{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  const Vector2 hi{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  // The pivot picks the point between the two anchors. With a parent x of -50 and width 100,
  // anchors 0 and 1 and pivot 0.25 give -50 + 100 * 0.25 = -25.
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
  const Rect p = ParentRect();
  // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give a width of 180; with pivot
  // 0.5 the rect starts at x = -90. Equal anchors leave sizeDelta as the whole size.
  const Vector2 size{(anchorMax_.x - anchorMin_.x) * p.width + sizeDelta_.x,
                     (anchorMax_.y - anchorMin_.y) * p.height + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.x, r.y}, Vector3{r.x, r.yMax()}, Vector3{r.xMax(), r.yMax()}, Vector3{r.xMax(), r.y}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  const Matrix4x4 m = localToWorldMatrix();
  for (Vector3& c : corners) c = m.MultiplyPoint(c);
  return corners;
}

void RectTransform::SyncFromLocal() const {
  const Vector2 local = localPosition().xy();
  // Until a first sync or Relayout, placed_ is false and the local position is adopted whatever
  // its value. Awake calls Relayout without syncing, so there the fields win.
  if (placed_ && local == placedAt_) return;
  anchoredPosition_ = local - AnchorReference();
  placedAt_ = local;
  placed_ = true;
}

void RectTransform::SyncTree() const {
  SyncFromLocal();
  for (const RectTransform* child : family().children) child->SyncTree();
}

void RectTransform::Relayout() {
  const Vector2 local = AnchorReference() + anchoredPosition_;
  // Only x and y come from the layout; z is kept.
  set_localPosition({local.x, local.y, localPosition().z});
  // Recorded so that the next SyncFromLocal does not take this write for an outside one.
  placedAt_ = local;
  placed_ = true;
  // The children's reference points depend on this rect's size and pivot.
  for (RectTransform* child : family().children) child->Relayout();
}

RectTransform* CachedRectTransform::Get(Transform* transform) {
  const std::uint64_t now = Engine::current().world().hierarchyVersion();
  // The cache is keyed on the version alone, not on the argument, so one instance must serve one
  // object.
  if (version_ != now) {
    rect_ = dynamic_cast<RectTransform*>(transform);
    version_ = now;
  }
  return rect_;
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_, "lower-left anchor in the parent rect; default (0.5, 0.5)")
      .Field("anchorMax", &RectTransform::anchorMax_,
             "upper-right anchor in the parent rect; default (0.5, 0.5)")
      .Field("anchoredPosition", &RectTransform::anchoredPosition_,
             "pivot offset from the anchors, parent units")
      .Field("sizeDelta", &RectTransform::sizeDelta_, "size beyond the anchors' span; default (100, 100)")
      .Field("pivot", &RectTransform::pivot_, "normalised pivot; default (0.5, 0.5)");
}

[[maybe_unused]] static const bool kRegistered =
    RegisterComponent<RectTransform>("RectTransform", /*isTransform=*/true);

}  // namespace engine
