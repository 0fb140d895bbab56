/*
 * Forwards each call on the handle to its SequenceCore through Set, wrapping plain functions and
 * their owner into a TweenCallback on the way. Create launches the core without a target, so
 * killing by target reaches only the children.
 */
#include "engine/tween/sequence.h"

namespace engine::tween {

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  // The handle must be taken first, because the next line moves the core away.
  Sequence handle{core};
  detail::Launch(std::move(core), nullptr);
  return handle;
}

Sequence& Sequence::Append(const Tween& child) {
  return Set([&](SequenceCore& s) { s.Append(child.core()); });
}

Sequence& Sequence::Join(const Tween& child) {
  return Set([&](SequenceCore& s) { s.Join(child.core()); });
}

Sequence& Sequence::Insert(float seconds, const Tween& child) {
  return Set([&](SequenceCore& s) { s.Insert(seconds, child.core()); });
}

Sequence& Sequence::AppendInterval(float seconds) {
  return Set([&](SequenceCore& s) { s.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> fn, const Object* owner) {
  return Set([&](SequenceCore& s) { s.AppendCallback(TweenCallback(std::move(fn), owner)); });
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn, const Object* owner) {
  return Set([&](SequenceCore& s) { s.InsertCallback(seconds, TweenCallback(std::move(fn), owner)); });
}

}  // namespace engine::tween
