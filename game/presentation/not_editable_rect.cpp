/*
 * Records layout values and writes them to one rectangle, MnRe. Each setter stores its value and
 * flag whether or not there is a rectangle, and writes through at once when there is one. Start
 * then centres the anchors and pivot, and LateUpdate zeroes the rotation every frame unless isRt
 * is set.
 */
#include "game/presentation/not_editable_rect.h"

#include "engine/core/game_object.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(NotEditableRect);

void NotEditableRect::Reflect(engine::TypeBuilder<NotEditableRect>& t) {
  t.Field("Pos", &NotEditableRect::Pos, "anchored position")
      .Field("Sz", &NotEditableRect::Sz, "size")
      .Field("AcMx", &NotEditableRect::AcMx, "anchor maximum")
      .Field("AcMn", &NotEditableRect::AcMn, "anchor minimum")
      .Field("Pv", &NotEditableRect::Pv, "pivot")
      .Field("Rotation", &NotEditableRect::Rotation, "Euler degrees")
      .Field("MnRe", &NotEditableRect::MnRe, "the rectangle held; its own when unset")
      .Field("fxPos", &NotEditableRect::fxPos, "the anchored position is held fixed")
      .Field("fxSz", &NotEditableRect::fxSz, "the size is held fixed")
      .Field("fxAcMx", &NotEditableRect::fxAcMx, "the anchor maximum is held fixed")
      .Field("fxAcMn", &NotEditableRect::fxAcMn, "the anchor minimum is held fixed")
      .Field("fxAcPv", &NotEditableRect::fxAcPv, "the pivot is held fixed")
      .Field("fxAcRt", &NotEditableRect::fxAcRt, "the rotation is held fixed")
      .Field("isRt", &NotEditableRect::isRt, "its rotation is kept rather than zeroed")
      .Field("isSt", &NotEditableRect::isSt, "a rotation has been declared");
}

void NotEditableRect::Awake() {
  // The cast gives null when the transform is not a RectTransform; MnRe then stays empty and the
  // other methods skip their writes.
  if (!MnRe) MnRe = dynamic_cast<engine::RectTransform*>(transform());
}

void NotEditableRect::Start() {
  if (!MnRe) return;
  // AcMx, AcMn and Pv keep their recorded values here, so they can differ from the rectangle's; an
  // anchor or pivot setter called after Start replaces the centre again.
  MnRe->set_anchorMax({0.5f, 0.5f});
  MnRe->set_anchorMin({0.5f, 0.5f});
  MnRe->set_pivot({0.5f, 0.5f});
}

void NotEditableRect::LateUpdate() {
  // isRt starts false, so a rectangle for which StartRotation never ran is held at zero too.
  if (MnRe && !isRt) MnRe->set_eulerAngles({0.0f, 0.0f, 0.0f});
}

void NotEditableRect::StartPos(engine::Vector2 pos, bool _fd) {
  Pos = pos;
  fxPos = _fd;
  if (MnRe) MnRe->set_anchoredPosition(pos);
}

void NotEditableRect::StartSizeDelta(engine::Vector2 size, bool _fd) {
  Sz = size;
  fxSz = _fd;
  if (MnRe) MnRe->set_sizeDelta(size);
}

void NotEditableRect::StartAnchorMax(engine::Vector2 anchor, bool _fd) {
  AcMx = anchor;
  fxAcMx = _fd;
  if (MnRe) MnRe->set_anchorMax(anchor);
}

void NotEditableRect::StartAnchorMin(engine::Vector2 anchor, bool _fd) {
  AcMn = anchor;
  fxAcMn = _fd;
  if (MnRe) MnRe->set_anchorMin(anchor);
}

void NotEditableRect::StartPivot(engine::Vector2 pivot, bool _fd) {
  Pv = pivot;
  fxAcPv = _fd;
  if (MnRe) MnRe->set_pivot(pivot);
}

// With _isRt true, an rt of (0, 0, 90) is stored and applied; with false, rt is ignored, Rotation
// and the rectangle become zero, and LateUpdate holds it there.
void NotEditableRect::StartRotation(engine::Vector3 rt, bool _fd, bool _isRt) {
  isSt = true;
  isRt = _isRt;
  fxAcRt = _fd;
  if (_isRt) {
    Rotation = rt;
    if (MnRe) MnRe->set_eulerAngles(rt);
  } else {
    Rotation = {};
    if (MnRe) MnRe->set_eulerAngles({0.0f, 0.0f, 0.0f});
  }
}

}  // namespace game
