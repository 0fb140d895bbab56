/*
 * Hands the menu wheel's scene settings to the CircleMenuRotation on the same object and sets the
 * shared speed and scale factors. Start passes the settings over once, so later changes to those
 * fields do not reach the rotation. Update then copies the current button back, and OnClick
 * compares against that copy to choose a direction. The factors are statics, so they are not tied
 * to one wheel.
 */
#include "game/journey/circle_menu.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/foundation/number_text.h"
#include "game/journey/scale_menu_car.h"

namespace game {

namespace {

/// The text as a finite number; none for anything else (inf and nan too).
std::optional<float> FiniteNumber(const engine::Ref<engine::Text>& input) {
  // Zero and negative numbers pass. A NaN must not, because as a drag or spin factor it would turn
  // the wheel's angle into NaN for good.
  if (!input) return std::nullopt;
  const std::optional<float> value = ParseExactFloat(input->text());
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace

void CircleMenu::Reflect(engine::TypeBuilder<CircleMenu>& t) {
  t.Field("ListBtn", &CircleMenu::ListBtn, "the direct child buttons, in layout order")
      .Field("TopPadding", &CircleMenu::TopPadding, "layout: space above each button")
      .Field("BottomPadding", &CircleMenu::BottomPadding, "layout: space below each button")
      .Field("Space", &CircleMenu::Space, "layout: space beside each button")
      .Field("_dfl_pdg_", &CircleMenu::_dfl_pdg_, "layout: default padding; default 2")
      .Field("isRotateChild", &CircleMenu::isRotateChild, "buttons stay tilted along the circle")
      .Field("isTargetButton", &CircleMenu::isTargetButton, "the rotation scales the button at the top")
      .Field("isLerp", &CircleMenu::isLerp, "forced turning; isElastic is then ignored")
      .Field("isElastic", &CircleMenu::isElastic, "snapping to NumbersButton equal parts")
      .Field("NumbersButton", &CircleMenu::NumbersButton, "part count for snapping")
      .Field("m_fElasticity", &CircleMenu::m_fElasticity, "snapping strength")
      .Field("m_fFirstAngle", &CircleMenu::m_fFirstAngle, "starting angle handed over when elastic")
      .Field("m_AppearPostion", &CircleMenu::m_AppearPostion, "NONE, LEFT, RIGHT, UPSIDE or DOWNSIDE")
      .Field("p_InputSpeedRoll", &CircleMenu::p_InputSpeedRoll, "tuning panel: drag factor text")
      .Field("p_InputSpeedRotation", &CircleMenu::p_InputSpeedRotation, "tuning panel: spin factor text")
      .Field("p_InputScale", &CircleMenu::p_InputScale, "tuning panel: centre button scale text")
      .Method("SetSpeedDefault", &CircleMenu::SetSpeedDefault)
      .Method("SaveEffect", &CircleMenu::SaveEffect)
      .Method("RotateRound", &CircleMenu::RotateRound)
      .Method("OnClick", &CircleMenu::OnClick);
}

CircleMenuRotation* CircleMenu::CircleRotate() {
  // A miss is not remembered: without a rotation on the object the search runs again on each call,
  // and callers must expect null.
  if (!m_circleRotate) m_circleRotate = gameObject()->GetComponent<CircleMenuRotation>();
  return m_circleRotate.get();
}

void CircleMenu::Awake() { CircleRotate(); }

void CircleMenu::Start() {
  if (CircleMenuRotation* rotation = CircleRotate()) {
    rotation->SetTargetButton(ListBtn, isTargetButton);
    rotation->EndRotateAround.Subscribe(this, [this] { EndRotateAround.Invoke(); });
    if (isLerp) {
      rotation->SetForce(true);
    } else if (isElastic) {
      // The first angle shows in the wheel's pose only if this runs before the rotation's own
      // Start, which reads m_fFirstAngle.
      rotation->SetElasticity(NumbersButton, m_fElasticity, m_fFirstAngle);
    }
  }
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(transform()))
    m_anchoredPosition = rect->anchoredPosition();
  const int appear = static_cast<int>(m_AppearPostion);
  if (m_AppearPostion != APPEAR::NONE && (appear < 1 || appear > 4)) engine::LogError("Wrong format!!!!");
}

void CircleMenu::Update() {
  if (CircleMenuRotation* rotation = CircleRotate()) m_nCurrentButton = rotation->CurrentButton();
}

void CircleMenu::SetSpeedDefault() {
  CircleMenuRotation::ST_SpeedRoll = 1.5f;
  CircleMenuRotation::ST_SpeedRotation = 0.4f;
  ScaleMenuCar::ST_Scale = 1.4f;
}

// Each input stands alone: an unreadable scale beside a roll of 2 changes the drag factor and
// leaves the scale as it was.
void CircleMenu::SaveEffect() {
  if (auto scale = FiniteNumber(p_InputScale)) ScaleMenuCar::ST_Scale = *scale;
  if (auto roll = FiniteNumber(p_InputSpeedRoll)) CircleMenuRotation::ST_SpeedRoll = *roll;
  if (auto rotation = FiniteNumber(p_InputSpeedRotation)) CircleMenuRotation::ST_SpeedRotation = *rotation;
}

void CircleMenu::RotateRound(float degree) {
  if (CircleMenuRotation* rotation = CircleRotate()) rotation->RotateRound(degree);
}

void CircleMenu::OnClick(int n) {
  CircleMenuRotation* rotation = CircleRotate();
  if (rotation == nullptr) return;
  // Twelve parts make 30 degrees each. A count of zero or less gives 0, which avoids a division by
  // zero and leaves the target at the present angle.
  const float part = NumbersButton > 0 ? 360.0f / static_cast<float>(NumbersButton) : 0.0f;
  // Plain index order decides: from button 11, button 0 counts as backwards, and so does the
  // current button itself.
  const float direction = n > m_nCurrentButton ? 1.0f : -1.0f;
  rotation->m_nClickButton = n;
  // One part, however far away the button is: at 90 degrees with 30-degree parts, a higher button
  // gives 120.
  rotation->targetRotation = rotation->Angle() + direction * part;
}

PIMBLE_REGISTER_COMPONENT(CircleMenu);

}  // namespace game
