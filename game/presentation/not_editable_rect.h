#pragma once

// NotEditableRect: a UI rectangle whose layout is held by this component:
// centred anchors and pivot while the game runs, and no rotation unless a
// rotation was declared to be kept (the wheel's buttons stay upright while
// the wheel turns). This engine has no edit mode, so the values recorded
// for editing are only stored and applied on request.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace game {

class IDrivenRect {
 public:
  virtual ~IDrivenRect() = default;
  virtual void StartPos(engine::Vector2 pos, bool _fd) = 0;
  virtual void StartSizeDelta(engine::Vector2 size, bool _fd) = 0;
  virtual void StartAnchorMax(engine::Vector2 anchor, bool _fd) = 0;
  virtual void StartAnchorMin(engine::Vector2 anchor, bool _fd) = 0;
  virtual void StartPivot(engine::Vector2 pivot, bool _fd) = 0;
  virtual void StartRotation(engine::Vector3 rt, bool _fd, bool _isRt) = 0;
};

class NotEditableRect : public engine::Component, public engine::ILateUpdate, public IDrivenRect {
 public:
  engine::Vector2 Pos;                      ///< anchored position
  engine::Vector2 Sz;                       ///< size
  engine::Vector2 AcMx;                     ///< anchor maximum
  engine::Vector2 AcMn;                     ///< anchor minimum
  engine::Vector2 Pv;                       ///< pivot
  engine::Vector3 Rotation;                 ///< Euler degrees
  engine::Ref<engine::RectTransform> MnRe;  ///< the rectangle held; its own when unset
  bool fxPos = false;                       ///< the anchored position is held fixed
  bool fxSz = false;                        ///< the size is held fixed
  bool fxAcMx = false;                      ///< the anchor maximum is held fixed
  bool fxAcMn = false;                      ///< the anchor minimum is held fixed
  bool fxAcPv = false;                      ///< the pivot is held fixed
  bool fxAcRt = false;                      ///< the rotation is held fixed
  bool isRt = false;                        ///< its rotation is kept rather than zeroed
  bool isSt = false;                        ///< a rotation has been declared

  void StartPos(engine::Vector2 pos, bool _fd) override;
  void StartSizeDelta(engine::Vector2 size, bool _fd) override;
  void StartAnchorMax(engine::Vector2 anchor, bool _fd) override;
  void StartAnchorMin(engine::Vector2 anchor, bool _fd) override;
  void StartPivot(engine::Vector2 pivot, bool _fd) override;
  void StartRotation(engine::Vector3 rt, bool _fd, bool _isRt) override;

  void Awake() override;
  void Start() override;
  /// After the frame's updates and tweens, so a turn made by game code
  /// never shows.
  void LateUpdate() override;

  static void Reflect(engine::TypeBuilder<NotEditableRect>& t);
};

}  // namespace game
