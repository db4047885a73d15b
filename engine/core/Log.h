#pragma once
// The engine log: one logger with levels, an optional tag and a replaceable sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Severity of a log line. Exception is a failure logged instead of thrown.
enum class LogLevel { Info, Warning, Error, Exception };

/// One line handed to the sink; `message` is the exact text the caller wrote.
struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string tag;
  std::string message;
};

/// Process-wide logger. The default sink prints "[level] tag: message" to stderr.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, {}, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, {}, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, {}, message); }
  static void Exception(std::string_view message) { Write(LogLevel::Exception, {}, message); }
  static void Info(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
  static void Warning(std::string_view tag, std::string_view message) { Write(LogLevel::Warning, tag, message); }
  static void Error(std::string_view tag, std::string_view message) { Write(LogLevel::Error, tag, message); }
  static void Exception(std::string_view tag, std::string_view message) { Write(LogLevel::Exception, tag, message); }

  static void Write(LogLevel level, std::string_view tag, std::string_view message);

  /// Replaces the sink; returns the previous one. An empty sink restores the default.
  static Sink SetSink(Sink sink);
  /// Lines below this level are dropped before reaching the sink (default Info).
  static void SetMinimumLevel(LogLevel level);

  static const char* LevelName(LogLevel level);
};

}  // namespace engine
