/*
 * Runs queued writes on one thread. Post adds a job under the mutex and wakes Run, which takes
 * jobs from the front and executes each with the mutex released, so posting does not wait for the
 * disk. Flush sleeps on idle_ until no matching job is queued or running. The destructor lets Run
 * empty the queue, then joins it.
 */
#include "engine/storage/background_writer.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {

BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::shared_ptr<const WriteReceipt> BackgroundWriter::Post(std::string file, Write write, bool replaceable) {
  auto receipt = std::make_shared<WriteReceipt>();
  {
    const std::lock_guard lock(mutex_);
    // Looking at just the last job keeps the order: with A then B waiting, a new A is appended,
    // but with A last it is replaced. A job Run has already taken is out of the queue and stays as
    // it was.
    if (replaceable && !queue_.empty() && queue_.back().replaceable && queue_.back().file == file) {
      queue_.back().write = std::move(write);
      queue_.back().receipts.push_back(receipt);
    } else {
      queue_.push_back({std::move(file), std::move(write), replaceable, {receipt}});
    }
  }
  wake_.notify_one();
  return receipt;
}

void BackgroundWriter::Flush() {
  WaitWhile([](const std::string&) { return true; });
}

void BackgroundWriter::Flush(const std::string& file) {
  WaitWhile([&file](const std::string& other) { return other == file; });
}

void BackgroundWriter::WaitWhile(const std::function<bool(const std::string& file)>& pending) {
  // A write that flushes would otherwise wait for its own busy_ to clear.
  if (std::this_thread::get_id() == thread_.get_id()) return;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] {
    if (busy_ && pending(running_)) return false;
    return std::none_of(queue_.begin(), queue_.end(), [&](const Job& job) { return pending(job.file); });
  });
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every write has run
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    running_ = job.file;
    lock.unlock();
    bool durable = false;
    try {
      durable = job.write();
    } catch (const std::exception& e) {
      LogError("A background write failed: {}", e.what());
    } catch (...) {
      LogError("A background write failed");
    }
    // Stored before busy_ clears, so the receipts are finished by the time Flush returns.
    for (const auto& receipt : job.receipts)
      receipt->state_.store(durable ? WriteReceipt::kDurable : WriteReceipt::kFailed);
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

}  // namespace engine
