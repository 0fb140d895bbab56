/*
 * Routes log lines through one spdlog logger with two sinks: a stderr console that filters by
 * level, and a capture sink that counts errors and copies records into live LogCapture objects.
 * The log templates ask DropLine first, so a silenced thread's line reaches neither sink. Captures
 * register in one process-wide list, while the silence chain and drop count belong to a thread.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace engine {
namespace {

std::atomic<std::size_t> g_errorCount{0};
// This thread's innermost silence, and the lines it has dropped.
thread_local LogSilence* t_silence = nullptr;
thread_local std::size_t t_dropped = 0;
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

// Folds spdlog's levels into three: critical also becomes Error, and trace and debug become Info.
LogLevel FromSpd(spdlog::level::level_enum l) {
  if (l >= spdlog::level::err) return LogLevel::Error;
  if (l == spdlog::level::warn) return LogLevel::Warning;
  return LogLevel::Info;
}

}  // namespace

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    const LogLevel level = FromSpd(msg.level);
    if (level == LogLevel::Error) ++g_errorCount;
    // Counting comes before this exit, so errors count even with no capture alive.
    if (Captures().empty()) return;
    std::string text(msg.payload.data(), msg.payload.size());
    for (LogCapture* c : Captures()) c->records_.push_back({level, text});
  }
  void flush_() override {}
};

namespace log_detail {
spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(spdlog::level::warn);
    auto l = std::make_shared<spdlog::logger>(
        "engine", spdlog::sinks_init_list{console, std::make_shared<CaptureSink>()});
    l->set_level(spdlog::level::trace);
    l->set_pattern("[%l] %v");
    return l;
  }();
  return *logger;
}

bool DropLine() {
  if (t_silence == nullptr) return false;
  ++t_dropped;
  return true;
}
}  // namespace log_detail

// The thread's drop count is never reset; a silence keeps the starting value and subtracts it.
// Started at 5, with the count now 7, dropped() gives 2. Nested silences must end in reverse
// order, since the destructor puts the outer one back.
LogSilence::LogSilence() : outer_(t_silence), droppedBefore_(t_dropped) { t_silence = this; }
LogSilence::~LogSilence() { t_silence = outer_; }
std::size_t LogSilence::dropped() const { return t_dropped - droppedBefore_; }

std::size_t LoggedErrorCount() { return g_errorCount.load(); }

void SetConsoleLogLevel(LogLevel minimum) {
  auto& sinks = log_detail::Logger().sinks();
  const auto level = minimum == LogLevel::Error     ? spdlog::level::err
                     : minimum == LogLevel::Warning ? spdlog::level::warn
                                                    : spdlog::level::info;
  // Logger() lists the console first, so only its level changes and captures still get lower
  // levels.
  sinks.front()->set_level(level);
}

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() { std::erase(Captures(), this); }

std::size_t LogCapture::Count(LogLevel level) const {
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                [level](const LogRecord& r) { return r.level == level; }));
}

bool LogCapture::Contains(const std::string& text, LogLevel level) const {
  return std::any_of(records_.begin(), records_.end(), [&](const LogRecord& r) {
    return r.level >= level && r.message.find(text) != std::string::npos;
  });
}

}  // namespace engine
