/*
 * Turns a wheel by drag, lets it run on and then settles it on the nearest of its equal parts. The
 * drag handlers and RotateRound leave a speed, a direction and flags behind, and FixedUpdate works
 * through them in stages: wait while dragging, spin until the speed is used up, then ease to
 * targetRotation. m_isTouch separates the spin from the snap. Update scales the buttons near the
 * top independently of this.
 */
#include "game/journey/crcl_mn_rt.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/foundation/custom_vector.h"

namespace game {

namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped;
}

}  // namespace

void CrclMnRt::Reflect(engine::TypeBuilder<CrclMnRt>& t) {
  t.Field("Trgr", &CrclMnRt::Trgr, "pointer entries; the object's own EventTrigger when unset")
      .Field("m_fFirstAngle", &CrclMnRt::m_fFirstAngle, "starting angle about z, degrees")
      .Field("m_isElastic", &CrclMnRt::m_isElastic, "spin and snap to equal parts")
      .Field("m_fElasticity", &CrclMnRt::m_fElasticity, "snap speed: share of the distance per step, halved")
      .Field("m_nPart", &CrclMnRt::m_nPart, "number of equal parts; default 12")
      .Field("m_isTargetButton", &CrclMnRt::m_isTargetButton, "scale the button nearest the top")
      .Field("m_listButton", &CrclMnRt::m_listButton, "the buttons, in wheel order")
      .Field("m_fCurrentButtonScale", &CrclMnRt::m_fCurrentButtonScale,
             "base scale of the buttons; default 1")
      .Method("RotateRound", &CrclMnRt::RotateRound);
}

float CrclMnRt::Angle() const { return Wrap360(transform()->localEulerAngles().z); }

void CrclMnRt::SetAngle(float degrees) { transform()->set_localEulerAngles({0.0f, 0.0f, Wrap360(degrees)}); }

void CrclMnRt::Awake() {
  reTrfm = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
}

void CrclMnRt::Start() {
  if (!std::isfinite(m_fFirstAngle)) m_fFirstAngle = 0.0f;
  SetAngle(m_fFirstAngle);
  targetRotation = Angle();
  PnlPos = transform()->position().xy();
  if (!Trgr) Trgr = engine::Ref<engine::EventTrigger>(gameObject()->GetComponent<engine::EventTrigger>());
  if (!Trgr) return;
  using Type = engine::EventTriggerType;
  auto nothing = [](engine::PointerEventData& /*e*/) {};
  Trgr->AddListener(Type::Drag, this, [this](engine::PointerEventData& e) { OnDrag(e); });
  Trgr->AddListener(Type::BeginDrag, this, [this](engine::PointerEventData& e) { OnBeginDrag(e); });
  Trgr->AddListener(Type::EndDrag, this, [this](engine::PointerEventData& e) { OnEndDrag(e); });
  Trgr->AddListener(Type::PointerDown, this, nothing);
  Trgr->AddListener(Type::PointerUp, this, nothing);
  Trgr->AddListener(Type::PointerClick, this, nothing);
  Trgr->AddListener(Type::PointerEnter, this, [this](engine::PointerEventData& /*e*/) { isE = true; });
  Trgr->AddListener(Type::PointerExit, this, [this](engine::PointerEventData& /*e*/) { isE = false; });
}

void CrclMnRt::OnBeginDrag(engine::PointerEventData& e) {
  if (!m_isCanDrag) return;
  OdPos = e.position;
  // A snap left running would draw the wheel back to its old target once the new spin ends.
  m_isRunElastic = false;
  m_fSpeed = 0.0f;
  m_isTouch = true;
  m_isDragging = true;
}

void CrclMnRt::OnDrag(engine::PointerEventData& e) {
  // Events off the wheel leave OdPos alone, so on return the whole angle since the last point
  // inside is applied at once.
  if (!m_isCanDrag || !isE) return;
  NwPos = e.position;
  if (NwPos == OdPos) return;
  const float angle = CustomVector::Angle(NwPos - PnlPos, OdPos - PnlPos);
  SetAngle(Angle() + angle);
  RotateDirection = angle > 0.0f ? 1 : -1;
  OdPos = NwPos;
  OnDragging.Invoke();
}

void CrclMnRt::OnEndDrag(engine::PointerEventData& e) {
  m_isDragging = false;
  // Only the last movement counts: a delta of (6, 8) has length 10 and gives speed 5.
  const float moved = std::sqrt(e.delta.x * e.delta.x + e.delta.y * e.delta.y);
  if (moved != 0.0f) m_fSpeed = moved * 0.5f;
}

void CrclMnRt::RotateRound(float degree) {
  m_isCanDrag = false;
  m_isRotateRound = true;
  m_isRunElastic = false;
  m_isTouch = true;
  m_isDragging = false;
  // The degree becomes the starting speed, not the angle turned: at a loss of 50 a second, 100
  // covers about 100 degrees and 50 about 25.
  m_fSpeed = std::fabs(degree);
  RotateDirection = degree < 0.0f ? -1 : 1;
}

void CrclMnRt::FixedUpdate() {
  // RotateRound needs m_isElastic too, because its spin, the return of dragging and
  // EndRotateAround all happen below.
  if (!m_isElastic) return;
  const float step = engine::Time::fixedDeltaTime();
  if (m_isTouch) {
    if (m_isDragging) return;
    if (m_fSpeed > 0.0f) {
      SetAngle(Angle() + m_fSpeed * step * static_cast<float>(RotateDirection));
      m_fSpeed -= 50.0f * step;
    }
    if (m_fSpeed > 0.0f) return;
    m_fSpeed = 0.0f;
    // The flags are cleared before the event, so a listener may call RotateRound again and its new
    // state stays.
    m_isTouch = false;
    if (m_isRotateRound) {
      m_isRotateRound = false;
      m_isCanDrag = true;
      EndRotateAround.Invoke();
    }
    return;
  }
  const float part = PartAngle();
  if (m_isRunElastic) {
    // Shortest signed way round: from 350 to 0 gives 190 - 180 = 10, from 10 to 350 gives 160 -
    // 180 = -20.
    float distance = std::fmod(targetRotation - Angle() + 540.0f, 360.0f) - 180.0f;
    if (std::fabs(distance) < 0.01f) {
      SetAngle(targetRotation);
      m_isRunElastic = false;
      return;
    }
    // Each step takes a share of what is left: with elasticity 0.2, a distance of 10 shrinks to 9.
    // The 0.01 test above ends the approach.
    SetAngle(Angle() + distance * m_fElasticity * 0.5f);
    return;
  }
  if (part <= 0.0f) return;
  // Parts are counted from the first angle. With parts of 30 and a first angle of 0, 50 leaves 20
  // and goes on to 60, while 45 leaves exactly half and goes back to 30.
  const float r = std::fmod(Wrap360(Angle() - m_fFirstAngle), part);
  if (r == 0.0f) return;
  targetRotation = Wrap360(r > part * 0.5f ? Angle() + (part - r) : Angle() - r);
  m_isRunElastic = true;
}

void CrclMnRt::Update() {
  if (m_isTargetButton) ScaleButtons();
}

void CrclMnRt::ScaleButtons() {
  if (m_listButton.empty()) return;
  float turned = Angle() - m_fFirstAngle;
  if (turned > 360.0f) turned -= 360.0f;
  // A button spans 36 degrees whatever m_nPart is, and past 9.5 button 0 takes over again. A turn
  // of 81 gives 2.25, so button 2 grows by 0.3 and button 3 by 0.1.
  float f = turned / 36.0f;
  if (f > 9.5f) f = 0.0f;
  const float whole = std::floor(f);
  const std::size_t count = m_listButton.size();
  // All buttons return to the base scale first, or those that left the top would stay large.
  for (const auto& button : m_listButton) {
    if (button) button->set_localScale({m_fCurrentButtonScale, m_fCurrentButtonScale, 1.0f});
  }
  const auto index = static_cast<std::size_t>(whole < 0.0f ? 0.0f : whole) % count;
  const std::size_t next = index + 1 < count ? index + 1 : 0;
  auto grow = [this](const engine::Ref<engine::RectTransform>& button, float by) {
    if (button) button->set_localScale({m_fCurrentButtonScale + by, m_fCurrentButtonScale + by, 1.0f});
  };
  grow(m_listButton[index], 0.4f * (whole + 1.0f - f));
  grow(m_listButton[next], 0.4f * (f - whole));
  m_nCurrentButton = static_cast<int>(std::lround(f));
}

PIMBLE_REGISTER_COMPONENT(CrclMnRt);

}  // namespace game
