#pragma once

// BackgroundWriter: the engine's one thread for synced file writes, so a
// save never stalls the frame. Writes run one at a time in the order they
// were posted; a receipt tells the frame thread when a write is on disk.
// Destroying the writer runs every write still queued before it returns.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The outcome of one posted write, readable from any thread.
class WriteReceipt {
 public:
  /// The write has run, whether or not it succeeded.
  bool finished() const { return state_.load() != kPending; }
  /// The write succeeded: its data is on disk.
  bool durable() const { return state_.load() == kDurable; }

 private:
  friend class BackgroundWriter;
  static constexpr int kPending = 0;
  static constexpr int kDurable = 1;
  static constexpr int kFailed = 2;
  std::atomic<int> state_{kPending};
};

class BackgroundWriter {
 public:
  /// Runs on the writer thread; true when the data is durable. Failures
  /// are logged by the write itself.
  using Write = std::function<bool()>;

  BackgroundWriter();
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  /// Queues `write` of `file` behind every write posted before it. With
  /// `replaceable` (the write holds a whole file's contents), when the last
  /// write still waiting is a replaceable one of the same file, the new one
  /// takes its place and both receipts follow it: nothing posted in between
  /// is overtaken.
  std::shared_ptr<const WriteReceipt> Post(std::string file, Write write, bool replaceable = false);

  /// Returns once every write posted so far has run (at once when called
  /// from a write).
  void Flush();
  /// Returns once every write of `file` posted so far has run.
  void Flush(const std::string& file);

 private:
  struct Job {
    std::string file;
    Write write;
    bool replaceable = false;
    std::vector<std::shared_ptr<WriteReceipt>> receipts;
  };

  void Run();
  // Waits until no write whose file matches `pending` is queued or running.
  void WaitWhile(const std::function<bool(const std::string& file)>& pending);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  bool busy_ = false;
  std::string running_;  // the file of the write running, while busy_
  bool stopping_ = false;
  std::thread thread_;  // last, so it starts once the rest is set up
};

}  // namespace engine
