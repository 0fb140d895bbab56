#pragma once

// The engine log. Everything goes through one spdlog logger; errors are
// counted so the program can fail a run that logged one, and tests can
// capture what was logged.

#include <spdlog/spdlog.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
  LogLevel level;       ///< severity
  std::string message;  ///< formatted text
};

namespace log_detail {
spdlog::logger& Logger();
/// Whether this thread's lines are held back (see LogSilence); counts the
/// line as dropped when they are.
bool DropLine();
}  // namespace log_detail

template <typename... Args>
void LogInfo(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  if (log_detail::DropLine()) return;
  log_detail::Logger().info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void LogWarning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  if (log_detail::DropLine()) return;
  log_detail::Logger().warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void LogError(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  if (log_detail::DropLine()) return;
  log_detail::Logger().error(fmt, std::forward<Args>(args)...);
}

/// Errors logged since the process started (the program fails a run on any).
std::size_t LoggedErrorCount();

/// Hides log output from the console (the headless program keeps only
/// warnings and errors; tests keep everything quiet unless asked).
void SetConsoleLogLevel(LogLevel minimum);

/// While alive, every line logged on the constructing thread is dropped
/// (not printed, captured or counted as an error) and counted here. A
/// worker doing work ahead for the frame thread uses it: when something
/// went wrong it throws the result away, and the frame thread's own try
/// logs the lines once, where and when they always appeared.
class LogSilence {
 public:
  LogSilence();
  ~LogSilence();
  LogSilence(const LogSilence&) = delete;
  LogSilence& operator=(const LogSilence&) = delete;

  /// Lines dropped on this thread since this silence began.
  std::size_t dropped() const;

 private:
  LogSilence* outer_;
  std::size_t droppedBefore_;
};

/// Records every log line while alive; nestable.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogRecord>& records() const { return records_; }
  std::size_t Count(LogLevel level) const;
  /// Whether some record of at least `level` contains `text`.
  bool Contains(const std::string& text, LogLevel level = LogLevel::Info) const;

 private:
  friend class CaptureSink;
  std::vector<LogRecord> records_;
};

}  // namespace engine
