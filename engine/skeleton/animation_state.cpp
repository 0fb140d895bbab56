/*
 * Plays animations on numbered tracks. A slot holds the current entry, which owns two chains:
 * entries queued after it and older ones it is still fading in over. Changes queue events and
 * Drain delivers them; a handler may replace entries or destroy the state, so what was read before
 * a Drain has to be checked again after it. Update moves time and switches entries; Apply turns
 * those times into a pose and marks entries as shown, which decides how a later replacement fades.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

namespace {
// Tracks beyond this are refused: a track index comes from game code and
// sizes a vector.
constexpr int kMaxTracks = 64;
// A frame that spans more passes than this only raises the last ones.
constexpr long kMaxPassesPerUpdate = 16;
}  // namespace

// Looping wraps the time, so 5 s into a 2 s animation shows 1 s; a zero duration gives 0 because
// fmod by 0 is NaN. Without looping the last pose holds.
float TrackEntry::AnimationTime() const {
  const float d = duration();
  if (loop) return d > 0.0f ? std::fmod(trackTime_, d) : 0.0f;
  return std::min(trackTime_, d);
}

AnimationState::AnimationState(std::shared_ptr<const AnimationStateData> data)
    : data_(std::move(data)), alive_(std::make_shared<bool>(true)) {}

// A Drain still on the stack holds its own copy of this flag and can learn from it that the state
// is gone.
AnimationState::~AnimationState() { *alive_ = false; }

bool AnimationState::ValidTrack(int track) const {
  if (track >= 0 && track < kMaxTracks) return true;
  LogWarning("skeleton '{}': track {} is out of range", data_->skeletonData().name, track);
  return false;
}

// The index must have passed ValidTrack: a negative one would become a huge size. Growing adds
// null slots and can move the storage, so use the reference before the next call.
std::shared_ptr<TrackEntry>& AnimationState::Track(int track) {
  const auto index = static_cast<std::size_t>(track);
  if (tracks_.size() <= index) tracks_.resize(index + 1);
  return tracks_[index];
}

const Animation* AnimationState::Find(std::string_view name) const {
  const Animation* anim = data_->skeletonData().FindAnimation(name);
  if (anim == nullptr) LogWarning("skeleton '{}': no animation named '{}'", data_->skeletonData().name, name);
  return anim;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* anim = Find(name);
  return anim == nullptr ? nullptr : SetAnimation(track, *anim, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  if (!ValidTrack(track)) return nullptr;
  std::shared_ptr<TrackEntry> current = Track(track);
  std::shared_ptr<TrackEntry> from;
  if (current) {
    DisposeQueued(*current);
    Queue(Kind::Interrupt, current);
    // With A shown and B set but never applied, setting C ends B and mixes C from A, using the A
    // to C mix time.
    if (!current->applied_) {
      // Never shown: it ends now; what it was fading in over keeps fading.
      from = std::move(current->mixingFrom_);
      Queue(Kind::End, current);
      Queue(Kind::Dispose, current);
    } else {
      from = current;
    }
  }
  auto entry = std::make_shared<TrackEntry>(animation, track, loop);
  if (from) entry->mixDuration = data_->GetMix(from->animationName(), animation.name);
  entry->mixingFrom_ = std::move(from);
  // The slot is filled before Drain, so handlers already find the new entry as current.
  Track(track) = entry;
  Queue(Kind::Start, entry);
  Drain();
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
  const Animation* anim = Find(name);
  return anim == nullptr ? nullptr : AddAnimation(track, *anim, loop, delay);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const Animation& animation, bool loop,
                                                         float delay) {
  if (!ValidTrack(track)) return nullptr;
  if (!std::isfinite(delay)) delay = 0.0f;
  TrackEntry* last = Track(track).get();
  if (last == nullptr) {
    auto entry = SetAnimation(track, animation, loop);
    if (entry) entry->delay_ = std::max(0.0f, delay);
    return entry;
  }
  while (last->next_) last = last->next_.get();
  auto entry = std::make_shared<TrackEntry>(animation, track, loop);
  entry->mixDuration = data_->GetMix(last->animationName(), animation.name);
  // Counts back from the end of the pass now playing: a looping 2 s entry at 5 s gives 2 * (1 + 2)
  // = 6, so a delay of -0.5 becomes 5.5.
  if (delay <= 0.0f) {
    const float d = last->duration();
    float end = d;
    if (last->loop && d > 0.0f) end = d * (1.0f + std::floor(last->trackTime_ / d));
    delay = std::max(0.0f, end + delay);
  }
  // On a queued entry this is the predecessor's track time at which Update switches; on a current
  // entry it is a countdown before its own time moves.
  entry->delay_ = delay;
  last->next_ = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::ClearTracks() {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> current = std::move(tracks_[i]);
    if (!current) continue;
    DisposeQueued(*current);
    EndMixingChain(current);
  }
  tracks_.clear();
  Drain();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
  std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<std::size_t>(track)]);
  if (!current) return;
  DisposeQueued(*current);
  EndMixingChain(current);
  Drain();
}

// Ends the given entry first, then the older ones behind it. The queued events keep them alive
// once the link is cut.
void AnimationState::EndMixingChain(const std::shared_ptr<TrackEntry>& from) {
  for (std::shared_ptr<TrackEntry> e = from; e; e = e->mixingFrom_) {
    Queue(Kind::End, e);
    Queue(Kind::Dispose, e);
  }
  from->mixingFrom_.reset();
}

void AnimationState::DisposeQueued(TrackEntry& entry) {
  std::shared_ptr<TrackEntry> next = std::move(entry.next_);
  while (next) {
    Queue(Kind::Dispose, next);
    next = std::move(next->next_);
  }
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& entry) {
  queue_.push_back({kind, entry, {}});
}

void AnimationState::set_held(bool held) {
  held_ = held;
  if (!held_) Drain();
}

// A nested call returns at once and leaves its events to the loop already running, which keeps
// queue order. On false the caller must return without touching a member.
bool AnimationState::Drain() {
  if (draining_ || held_) return true;
  draining_ = true;
  const std::shared_ptr<bool> alive = alive_;
  while (!queue_.empty()) {
    // Taken off the queue before the handlers run, as they may push more; p keeps the entry alive
    // meanwhile.
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    TrackEntry& e = *p.entry;
    // The entry's handlers, then the state's; either may destroy the state.
    switch (p.kind) {
      case Kind::Start:
        e.Start.Invoke(e);
        if (*alive) Start.Invoke(e);
        break;
      case Kind::Interrupt:
        e.Interrupt.Invoke(e);
        if (*alive) Interrupt.Invoke(e);
        break;
      case Kind::End:
        e.End.Invoke(e);
        if (*alive) End.Invoke(e);
        break;
      case Kind::Complete:
        e.Complete.Invoke(e);
        if (*alive) Complete.Invoke(e);
        break;
      case Kind::Dispose:
        e.Dispose.Invoke(e);
        if (*alive) Dispose.Invoke(e);
        break;
      case Kind::User:
        e.UserEvent.Invoke(e, p.event);
        if (*alive) UserEvent.Invoke(e, p.event);
        break;
    }
    if (!*alive) return false;
  }
  draining_ = false;
  return true;
}

// The fading entry's time keeps running, and mixes deeper in the chain advance first, so an old
// one can finish while a newer one goes on. A 0 s mix ends on the first call.
void AnimationState::FinishMixes(TrackEntry& entry, float delta) {
  TrackEntry* from = entry.mixingFrom_.get();
  if (from == nullptr) return;
  from->trackTime_ += delta * from->timeScale;
  if (from->mixingFrom_) FinishMixes(*from, delta);
  const bool done = entry.mixTime_ >= entry.mixDuration || (entry.mixTime_ += delta) >= entry.mixDuration;
  // The ended animations are remembered because what only they moved must still return to the
  // setup pose in the next ApplyEntry.
  if (done) {
    for (TrackEntry* e = from; e != nullptr; e = e->mixingFrom_.get())
      entry.leftBehind_.push_back(&e->animation());
    EndMixingChain(entry.mixingFrom_);
    entry.mixingFrom_.reset();
  }
}

// Fires events with from < time <= to, so adjoining windows do not overlap. An event at time 0
// needs a `from` below 0.
void AnimationState::QueueTimedEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
  const float d = entry->duration();
  const auto& events = entry->animation().events;
  auto queueUser = [&](const SkeletonEvent& ev) { queue_.push_back({Kind::User, entry, ev}); };
  if (!entry->loop) {
    for (const SkeletonEvent& ev : events) {
      if (ev.time > from && ev.time <= to && ev.time <= d) queueUser(ev);
    }
    if (from < d && to >= d) Queue(Kind::Complete, entry);
    return;
  }
  if (d <= 0.0f) {
    if (from < 0.0f) {
      for (const SkeletonEvent& ev : events) queueUser(ev);
    }
    if (to > from) Queue(Kind::Complete, entry);
    return;
  }
  // Each pass crossed in this update: its events in order, then its complete.
  const long last = static_cast<long>(std::floor(to / d));
  // With d = 2 and a window from 1.5 to 4.5, passes 0 to 2 are visited: an event at 0.5 fires at
  // 2.5 and 4.5, and complete fires twice.
  long pass = static_cast<long>(std::floor(std::max(from, 0.0f) / d));
  pass = std::max(pass, last - kMaxPassesPerUpdate);
  for (; pass <= last; ++pass) {
    const float start = static_cast<float>(pass) * d;
    for (const SkeletonEvent& ev : events) {
      const float t = start + std::min(ev.time, d);
      if (t > from && t <= to) queueUser(ev);
    }
    if (pass < last) Queue(Kind::Complete, entry);
  }
}

void AnimationState::Update(float dt) {
  dt *= timeScale;
  for (std::size_t t = 0; t < tracks_.size(); ++t) {
    std::shared_ptr<TrackEntry> entry = tracks_[t];
    if (!entry) continue;
    float delta = dt * entry->timeScale;
    if (entry->delay_ > 0.0f) {
      entry->delay_ -= delta;
      if (entry->delay_ > 0.0f) continue;
      // What the delay leaves of the step: 0.1 s of delay and a 0.25 s step play 0.15 s.
      delta = -entry->delay_;
      entry->delay_ = 0.0f;
    }
    FinishMixes(*entry, delta);
    const float from = entry->lastTime_;
    entry->trackTime_ += delta;
    entry->lastTime_ = entry->trackTime_;
    QueueTimedEvents(entry, from, entry->trackTime_);
    if (!Drain()) return;
    // A handler may have replaced or cleared this track.
    if (t >= tracks_.size() || tracks_[t] != entry) continue;
    std::shared_ptr<TrackEntry> next = entry->next_;
    // Time past the switch point carries over: at 1.7 s with a delay of 1.5 the next entry starts
    // at 0.2 s. Its lastTime_ stays put, so the next Update still covers that stretch.
    if (next && entry->trackTime_ >= next->delay_) {
      const float leftover = entry->trackTime_ - next->delay_;
      entry->next_.reset();
      // Left above 0, it would act as a countdown in Update and make Apply skip the entry.
      next->delay_ = 0.0f;
      next->trackTime_ = leftover;
      next->mixingFrom_ = entry;
      tracks_[t] = next;
      Queue(Kind::Interrupt, entry);
      Queue(Kind::Start, next);
      if (!Drain()) return;
    }
  }
}

// Poses the older entries first, then this one over them: 0.1 s into a 0.4 s mix gives alpha 0.25.
// At alpha 1 the older one is only reset, not applied.
void AnimationState::ApplyEntry(TrackEntry& entry, Skeleton& skeleton) {
  const float alpha = entry.mixDuration > 0.0f ? std::min(1.0f, entry.mixTime_ / entry.mixDuration) : 1.0f;
  if (TrackEntry* from = entry.mixingFrom_.get()) {
    if (alpha < 1.0f) ApplyEntry(*from, skeleton);
    // What only the old animation moved goes back to the setup pose.
    from->animation().ResetUnsharedToSetup(skeleton, entry.animation(), alpha);
  }
  for (const Animation* gone : entry.leftBehind_)
    gone->ResetUnsharedToSetup(skeleton, entry.animation(), 1.0f);
  entry.leftBehind_.clear();
  entry.animation().Apply(skeleton, entry.AnimationTime(), alpha);
  entry.applied_ = true;
}

void AnimationState::Apply(Skeleton& skeleton) {
  if (&skeleton.data() != &data_->skeletonData()) return;
  // Index order matters: a higher track works on the pose the lower ones left. A track still in
  // its delay adds nothing.
  for (const auto& entry : tracks_) {
    if (entry && entry->delay_ <= 0.0f) ApplyEntry(*entry, skeleton);
  }
}

}  // namespace engine
