#pragma once

// ImageArrivals: images decoded on a worker thread. A texture asked to load
// in the background (Texture2D::LoadImageAsync) is handed here; one worker
// decodes the images one at a time in the order asked, and the arrival step
// (just before the render step) gives each texture its pixels once its
// image is decoded, never in the frame it was asked for and never ahead of
// an image asked earlier. The worker is woken once per frame, at the
// arrival step, for everything asked since (or at once by ArriveAll and
// WaitUntilDecoded). The worker touches no engine state and logs nothing;
// a decoding failure is reported at arrival.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"

namespace engine {

class Texture2D;

class ImageArrivals final : public Subsystem {
 public:
  /// Starts the worker, asleep until the first image is asked for: a
  /// thread started inside a frame may take the frame's processor.
  ImageArrivals();
  /// Waits for the image being decoded, drops the rest.
  ~ImageArrivals() override;
  ImageArrivals(const ImageArrivals&) = delete;
  ImageArrivals& operator=(const ImageArrivals&) = delete;

  /// The running engine's queue, or null when no engine runs.
  static ImageArrivals* Current();

  /// Queues `bytes` (a PNG or JPEG whose header has been read) for
  /// `texture`; `ticket` is the texture's load that the pixels belong to.
  void Ask(Texture2D& texture, std::uint64_t ticket, std::vector<std::uint8_t> bytes);
  /// The arrival step.
  void Render() override;
  /// Decodes every image asked so far and hands them over now, in order
  /// (for whatever needs the pixels at once: tests, pictures).
  void ArriveAll();
  /// Returns once every image asked so far is decoded; they still arrive
  /// at their arrival steps.
  void WaitUntilDecoded();
  /// Images asked and not yet handed over.
  std::size_t waiting() const { return asked_.size(); }

 private:
  struct Job;
  void WakeWorker();
  void Work();
  /// Hands over the decoded images at the front of the queue that were
  /// asked before this frame; with `all`, waits for every one instead.
  void Arrive(bool all);

  std::deque<std::shared_ptr<Job>> asked_;  // frame thread only, in ask order
  bool workerWakeDue_ = false;              // frame thread only: asked since the last wake

  std::mutex mutex_;
  std::condition_variable wake_;     // the worker: work or stop
  std::condition_variable decoded_;  // the frame thread: a job is done
  std::deque<std::shared_ptr<Job>> toDecode_;
  bool stopping_ = false;
  std::thread worker_;  // last, so it starts once the rest is set up
};

}  // namespace engine
