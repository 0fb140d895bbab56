/*
 * Turns the menu wheel about z by drag and lets it spin on after a release. Collider messages open
 * and close a touch: OnMouseDown starts the timer, and OnMouseUp turns swipe and timer into a spin
 * speed. EventTrigger entries feed OnDrag, which turns the wheel directly, while FixedUpdate plays
 * the spin and slows it. m_autoRotation is the switch between them: a small drag step clears it, a
 * release sets it.
 */
#include "game/journey/circle_menu_rotation.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/foundation/custom_vector.h"
#include "game/foundation/game_manager.h"

namespace game {

namespace {

engine::Static<engine::Ref<CircleMenuRotation>> g_instance{};

// fmod keeps the sign of its input, so -30 needs the added turn to become 330; 370 becomes 10.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped;
}

}  // namespace

CircleMenuRotation* CircleMenuRotation::ST_Instance() { return g_instance.get().get(); }

void CircleMenuRotation::Reflect(engine::TypeBuilder<CircleMenuRotation>& t) {
  t.Field("Trigger", &CircleMenuRotation::Trigger,
          "pointer entries; the object's own EventTrigger when unset")
      .Field("m_fFirstAngle", &CircleMenuRotation::m_fFirstAngle,
             "starting angle about z, degrees; default 0")
      .Field("m_isElastic", &CircleMenuRotation::m_isElastic, "snapping setting; not acted on")
      .Field("m_fElasticity", &CircleMenuRotation::m_fElasticity, "snapping strength; not acted on")
      .Field("m_nPart", &CircleMenuRotation::m_nPart, "snapping part count; not acted on")
      .Field("m_isForce", &CircleMenuRotation::m_isForce, "forced turning; not acted on")
      .Field("HasAcceleration", &CircleMenuRotation::HasAcceleration, "acceleration setting; not acted on")
      .Field("m_isTargetButton", &CircleMenuRotation::m_isTargetButton, "target-button scaling; not acted on")
      .Method("PointerEnter", &CircleMenuRotation::PointerEnter)
      .Method("PointerExit", &CircleMenuRotation::PointerExit);
}

// Vehicle 0 gives 60, vehicle 10 gives 360 and so 0, vehicle 11 gives 390 and so 30. A result of 0
// therefore does not tell an unknown value from vehicle 10.
float CircleMenuRotation::AngleOf(CAR_TYPE car) {
  const int value = static_cast<int>(car);
  if (value < 0 || value > 11) return 0.0f;
  return static_cast<float>((60 + 30 * value) % 360);
}

void CircleMenuRotation::ScrollMenu(CAR_TYPE car) { Turn(AngleOf(car)); }

float CircleMenuRotation::Angle() const { return Wrap360(transform()->localEulerAngles().z); }

void CircleMenuRotation::Turn(float degrees) {
  engine::Transform* self = transform();
  engine::Vector3 euler = self->localEulerAngles();
  euler.z = Wrap360(euler.z + degrees);
  self->set_localEulerAngles(euler);
}

void CircleMenuRotation::Awake() {
  if (ST_Instance() == nullptr) g_instance = engine::Ref<CircleMenuRotation>(this);
  rectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
}

// Only the registered wheel clears the entry, so destroying a second wheel leaves the first one
// reachable.
void CircleMenuRotation::OnDestroy() {
  if (ST_Instance() == this) g_instance = engine::Ref<CircleMenuRotation>();
}

void CircleMenuRotation::Start() {
  // A start angle that is not a number would leave every button nowhere.
  if (!std::isfinite(m_fFirstAngle)) m_fFirstAngle = 0.0f;
  // This has to come before ScrollMenu, which adds to the present angle: a first angle of 15 and
  // vehicle 1 end at 105.
  transform()->set_localEulerAngles({0.0f, 0.0f, m_fFirstAngle});
  const engine::Vector3 centre = transform()->position();
  PnlPos = {centre.x, centre.y};
  OldPos = {};
  isEnable = false;
  m_isRunElastic = false;
  targetRotation = m_fFirstAngle;

  if (!GameManager::Instance()->p_IsPlayGameAlbum) ScrollMenu(GameManager::Instance()->CarType);

  if (!Trigger)
    Trigger = engine::Ref<engine::EventTrigger>(gameObject()->GetComponent<engine::EventTrigger>());
  // Without a trigger no drag arrives, but touch and release still spin the wheel through the
  // collider messages.
  if (!Trigger) return;
  using Type = engine::EventTriggerType;
  auto nothing = [](engine::PointerEventData& /*e*/) {};
  Trigger->AddListener(Type::Drag, this, [this](engine::PointerEventData& e) { OnDrag(e); });
  Trigger->AddListener(Type::BeginDrag, this, nothing);
  Trigger->AddListener(Type::EndDrag, this, nothing);
  Trigger->AddListener(Type::PointerDown, this, nothing);
  Trigger->AddListener(Type::PointerUp, this, nothing);
  Trigger->AddListener(Type::PointerClick, this, nothing);
  Trigger->AddListener(Type::PointerEnter, this, [this](engine::PointerEventData& /*e*/) { PointerEnter(); });
  Trigger->AddListener(Type::PointerExit, this, [this](engine::PointerEventData& /*e*/) { PointerExit(); });
}

float CircleMenuRotation::ViewportX(engine::Vector2 screen) {
  if (engine::Camera* camera = engine::Camera::main())
    return camera->ScreenToViewportPoint({screen.x, screen.y, 0.0f}).x;
  return screen.x / engine::Screen::width();
}

void CircleMenuRotation::OnMouseDown() {
  // Starting at 1 keeps the division in OnMouseUp finite when the release comes before a physics
  // step has run.
  m_Timer = 1.0f;
  // OldPos still belongs to an earlier touch, so the first drag event must not be measured against
  // it.
  m_Fist = true;
  m_Drag = true;
  const engine::InputSystem* input = engine::InputSystem::current();
  const engine::Vector2 screen = input != nullptr ? input->pointer().position() : engine::Vector2{};
  m_posDrag = ViewportX(screen);
  m_PoMouse = {m_posDrag, 0.0f, 0.0f};
}

void CircleMenuRotation::OnMouseUp() {
  m_Drag = false;
  m_autoRotation = true;
  const engine::InputSystem* input = engine::InputSystem::current();
  const engine::Vector2 screen = input != nullptr ? input->pointer().position() : engine::Vector2{};
  const float x = ViewportX(screen);
  m_PoMouse = {x, 0.0f, 0.0f};
  RotateDirection = x > m_posDrag ? -1 : 1;
  // A swipe over 0.4 of the view with the timer at 2, a touch of about 0.2 seconds, gives 0.4 x 50
  // / 2 = 10 at the reference width and 5 at twice that width.
  m_Delta = std::fabs((x - m_posDrag) * 50.0f / (m_Timer * (engine::Screen::width() / kReferenceWidth)));
}

void CircleMenuRotation::FixedUpdate() {
  const float step = engine::Time::fixedDeltaTime();
  if (m_Drag) m_Timer += 5.0f * step;
  if (!m_autoRotation) return;
  if (m_Delta > kMaxDelta) m_Delta = kMaxDelta;
  // step x 50 is 1 at a step of 0.02 seconds, so speed 10 with spin factor 0.4 turns 4 degrees.
  Turn(m_Delta * static_cast<float>(RotateDirection) * ST_SpeedRotation * step * 50.0f);
  if (m_Delta > 0.0f) m_Delta -= m_Delta / 50.0f;
  // Losing a fiftieth at a time only creeps towards zero, so the spin is cut off at 1; from 10
  // that takes about 114 steps.
  if (m_Delta <= 1.0f) m_autoRotation = false;
}

void CircleMenuRotation::OnDrag(engine::PointerEventData& e) {
  if (!m_isCanDrag || !isEnable) return;
  NewPos = e.position;
  float angle = 0.0f;
  if (NewPos.x != OldPos.x || NewPos.y != OldPos.y)
    angle = CustomVector::Angle(NewPos - PnlPos, OldPos - PnlPos);
  if (m_Fist) {
    angle = 0.0f;
    m_Fist = false;
  }
  // The limit is tested before the drag factor: 6 degrees at factor 1.5 turn the wheel by 9, while
  // 12 degrees turn nothing here and start the spin with the speed and direction already stored.
  if (angle >= -kMaxDragStep && angle <= kMaxDragStep) {
    m_autoRotation = false;
    Turn(angle * ST_SpeedRoll);
  } else {
    m_autoRotation = true;
  }
  OldPos = NewPos;
}

void CircleMenuRotation::RotateRound(float degree) {
  m_rotateRound = std::fabs(degree);
  m_rotateRoundDirection = degree > 0.0f ? -1 : 1;
  m_isCanDrag = false;
}

void CircleMenuRotation::SetElasticity(int part, float elasticity, float firstAngle) {
  m_isElastic = true;
  m_nPart = part;
  // Twelve parts give 30 degrees; zero parts give 0 instead of a division by zero.
  m_gAnglePart = part != 0 ? 360.0f / static_cast<float>(part) : 0.0f;
  m_fElasticity = elasticity;
  if (std::isfinite(firstAngle)) m_fFirstAngle = firstAngle;
}

void CircleMenuRotation::SetTargetButton(const std::vector<engine::Ref<engine::RectTransform>>& buttons,
                                         bool isTarget) {
  m_listButton = buttons;
  m_isTargetButton = isTarget;
}

PIMBLE_REGISTER_COMPONENT(CircleMenuRotation);

}  // namespace game
