#include "game/presentation/mark_drawner.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "game/foundation/game_utils.h"

namespace game {
namespace {
// Far enough below the scene to be out of every camera's view.
constexpr float kOutOfSight = 9999.0f;
}  // namespace

PIMBLE_REGISTER_COMPONENT(V_Drawner);
PIMBLE_REGISTER_COMPONENT(X_Drawner);

void MarkDrawner::Start() {
  if (p_skeAnim && p_skeAnim->state() != nullptr) {
    engine::Ref<MarkDrawner> self(this);
    p_skeAnim->state()->Complete.Subscribe(this, [self](engine::TrackEntry&) {
      if (self && self->m_cacheCallback) self->m_cacheCallback();
    });
  }
  gameObject()->SetActive(false);
}

void MarkDrawner::Draw(std::function<void()> callback) {
  m_cacheCallback = std::move(callback);
  const std::string animation = p_skeAnim ? p_skeAnim->AnimationName() : std::string();
  gameObject()->SetActive(true);
  // Stored once: a second Draw before the mark is back must not take the
  // hidden place for its rest.
  if (!m_restPosition) m_restPosition = transform()->localPosition();
  transform()->set_localPosition(*m_restPosition - engine::Vector3{0.0f, kOutOfSight, 0.0f});
  if (p_skeAnim && p_skeAnim->state() != nullptr) {
    p_skeAnim->state()->ClearTracks();
    if (!animation.empty()) p_skeAnim->state()->SetAnimation(0, animation, false);
  }
  engine::Ref<MarkDrawner> self(this);
  GameUtils::WaitForOneFrameCallback(*this, [self] {
    if (self) self->RestorePosition();
  });
}

void MarkDrawner::RestorePosition() {
  if (!m_restPosition) return;
  transform()->set_localPosition(*m_restPosition);
  m_restPosition.reset();
}

void V_Drawner::HideAll() {
  if (!gameObject()->activeSelf()) return;
  if (p_skeAnim && p_skeAnim->state() != nullptr) {
    if (auto entry = p_skeAnim->state()->GetCurrent(0)) entry->set_trackTime(0.0f);
  }
  // Hiding ends the wait that would have put the mark back.
  RestorePosition();
  gameObject()->SetActive(false);
}

void X_Drawner::HideAll() {
  RestorePosition();
  gameObject()->SetActive(false);
}

}  // namespace game
