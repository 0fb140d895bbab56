#include "engine/render/image_arrivals.h"

#include <algorithm>
#include <new>
#include <optional>

#include "engine/core/engine.h"
#include "engine/render/image_decoder.h"
#include "engine/render/texture_2d.h"

namespace engine {

// Just before the render step, so what arrives is drawn in that frame.
static const SubsystemRegistration<ImageArrivals> kRegistration{95};

struct ImageArrivals::Job {
  Ref<Texture2D> texture;
  std::uint64_t load = 0;
  std::int64_t frame = 0;  // the frame it was asked in
  std::vector<std::uint8_t> bytes;
  // Written by the worker before `done`; both under the mutex.
  std::optional<DecodedImage> image;
  bool done = false;
};

ImageArrivals::ImageArrivals() : worker_([this] { Work(); }) {}

ImageArrivals::~ImageArrivals() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

ImageArrivals* ImageArrivals::Current() {
  return Engine::running() ? Engine::current().Get<ImageArrivals>() : nullptr;
}

void ImageArrivals::Ask(Texture2D& texture, std::uint64_t load, std::vector<std::uint8_t> bytes) {
  auto job = std::make_shared<Job>();
  job->texture = &texture;
  job->load = load;
  // Asked between frames (a scene built ahead), it counts as asked in the
  // coming frame, as it would be had the scene been built there.
  Engine& engine = Engine::current();
  job->frame = engine.clock().frameCount + (engine.inIdleTime() ? 1 : 0);
  job->bytes = std::move(bytes);
  asked_.push_back(job);
  {
    const std::lock_guard lock(mutex_);
    toDecode_.push_back(std::move(job));
  }
  workerWakeDue_ = true;
}

void ImageArrivals::WakeWorker() {
  // Waking a sleeping thread is a system call that can take tens of
  // microseconds; a scene's build asks for many images, so one wake per
  // frame serves them all.
  if (!workerWakeDue_) return;
  workerWakeDue_ = false;
  wake_.notify_one();
}

void ImageArrivals::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !toDecode_.empty(); });
    if (stopping_) return;
    const std::shared_ptr<Job> job = std::move(toDecode_.front());
    toDecode_.pop_front();
    lock.unlock();
    std::optional<DecodedImage> image;
    try {
      image = DecodeImageQuietly(job->bytes);
    } catch (const std::bad_alloc&) {
      image.reset();  // out of memory: as undecodable
    }
    std::vector<std::uint8_t>().swap(job->bytes);
    lock.lock();
    job->image = std::move(image);
    job->done = true;
    decoded_.notify_all();
  }
}

void ImageArrivals::Render() {
  WakeWorker();
  Arrive(false);
}

void ImageArrivals::ArriveAll() {
  WakeWorker();
  Arrive(true);
}

void ImageArrivals::WaitUntilDecoded() {
  WakeWorker();
  std::unique_lock lock(mutex_);
  decoded_.wait(lock, [this] {
    return std::all_of(asked_.begin(), asked_.end(),
                       [](const std::shared_ptr<Job>& job) { return job->done; });
  });
}

void ImageArrivals::Arrive(bool all) {
  const std::int64_t frame = Engine::current().clock().frameCount;
  while (!asked_.empty()) {
    Job& job = *asked_.front();
    if (!all && job.frame >= frame) return;
    {
      std::unique_lock lock(mutex_);
      if (all) decoded_.wait(lock, [&job] { return job.done; });
      if (!job.done) return;
    }
    const std::shared_ptr<Job> arrived = std::move(asked_.front());
    asked_.pop_front();
    if (Texture2D* texture = arrived->texture.get()) texture->Arrive(arrived->load, arrived->image);
  }
}

}  // namespace engine
