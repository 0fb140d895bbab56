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
}

template <typename... Args>
void LogInfo(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  log_detail::Logger().info(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void LogWarning(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  log_detail::Logger().warn(fmt, std::forward<Args>(args)...);
}
template <typename... Args>
void LogError(spdlog::format_string_t<Args...> fmt, Args&&... args) {
  log_detail::Logger().error(fmt, std::forward<Args>(args)...);
}

/// Errors logged since the process started (the program fails a run on any).
std::size_t LoggedErrorCount();

/// Hides log output from the console (the headless program keeps only
/// warnings and errors; tests keep everything quiet unless asked).
void SetConsoleLogLevel(LogLevel minimum);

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
