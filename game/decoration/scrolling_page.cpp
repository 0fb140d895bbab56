/*
 * Turns a swipe into movement of the strip and, on release, into a page step handed to the album.
 * A press stores the strip's offset from the pointer, later frames place the strip from that
 * offset, and the release compares the pointer with the x kept from the frame before. All of this
 * is skipped while swiping is off.
 */
#include "game/decoration/scrolling_page.h"

#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/decoration/create_snap_shot.h"
#include "game/foundation/game_manager.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ScrollingPage);

namespace {
engine::Static<engine::Ref<ScrollingPage>> g_instance{};
}  // namespace

void ScrollingPage::Reflect(engine::TypeBuilder<ScrollingPage>& t) {
  t.Field("p_Taget", &ScrollingPage::p_Taget, "the strip dragged by the finger")
      .Field("p_PosleftTop", &ScrollingPage::p_PosleftTop,
             "corner of the swipe area: presses left and below count")
      .Field("p_IsScroll", &ScrollingPage::p_IsScroll, "swiping allowed");
}

ScrollingPage* ScrollingPage::ST_Instance() { return g_instance.get().get(); }

// On a screen 831 wide the unit is 30: a delta of 15 gives 0.5, which is raised to 1, 75 gives
// 2.5, cut to 2, and 2 gives about 0.07, cut to 0.
int ScrollingPage::PageStep(float delta, float screenWidth) {
  float unit = screenWidth / kUnitScreenWidth * kUnitFactor;
  if (unit == 0.0f) unit = 1.0f;
  const float s = delta / unit;
  if (s >= 0.1f && s < 1.0f) return 1;
  if (s > -1.0f && s <= -0.1f) return -1;
  return static_cast<int>(s);
}

// The first instance to awake keeps the slot; a later one leaves it alone, and OnDestroy clears it
// only for its holder.
void ScrollingPage::Awake() {
  if (ST_Instance() == nullptr) g_instance = engine::Ref<ScrollingPage>(this);
}

void ScrollingPage::OnDestroy() {
  if (ST_Instance() == this) g_instance = engine::Ref<ScrollingPage>();
}

void ScrollingPage::Start() {
  m_IsDrag = false;
  p_IsScroll = !GameManager::Instance()->p_EffectAlbum;
  if (p_PosleftTop) m_PosCorner = p_PosleftTop->position();
}

// Without a main camera the raw screen position stands in for the world position.
engine::Vector3 ScrollingPage::PointerWorld() {
  const engine::Vector3 screen = engine::Input::mousePosition();
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
}

void ScrollingPage::Update() {
  if (!p_IsScroll) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    m_PosPress = PointerWorld();
    m_IsPressInArea = m_PosPress.x < m_PosCorner.x && m_PosPress.y < m_PosCorner.y;
    // Each press starts afresh: a drag whose release was missed while
    // swiping was off does not carry over, and a press released at once
    // measures its flick from where it went down.
    m_IsDrag = m_IsPressInArea;
    m_LastPosX = m_PosPress.x;
    if (m_IsDrag && p_Taget) m_Offset = p_Taget->position().x - m_PosPress.x;
  }
  // This must run before the drag block, which would overwrite m_LastPosX with the current pointer
  // and make every delta 0.
  if (engine::Input::GetMouseButtonUp(0) && m_IsPressInArea) {
    m_IsPressInArea = false;
    m_IsDrag = false;
    const float delta = m_LastPosX - PointerWorld().x;
    if (CreateSnapShot* album = CreateSnapShot::ST_Instance())
      album->ScrPage(PageStep(delta, engine::Screen::width()));
  }
  if (m_IsDrag) {
    const engine::Vector3 pointer = PointerWorld();
    m_LastPosX = pointer.x;
    if (p_Taget) {
      engine::Vector3 position = p_Taget->position();
      position.x = pointer.x + m_Offset;
      p_Taget->set_position(position);
    }
  }
}

}  // namespace game
