/*
 * Filters log lines by a process-wide minimum level and passes the rest to one replaceable sink,
 * by default a printer to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void DefaultSink(const LogEntry& e) {
  if (e.tag.empty())
    std::fprintf(stderr, "[%s] %s\n", Log::LevelName(e.level), e.message.c_str());
  else
    std::fprintf(stderr, "[%s] %s: %s\n", Log::LevelName(e.level), e.tag.c_str(), e.message.c_str());
}

Log::Sink& CurrentSink() {
  // Built on first use, so logging during another file's static initialisation finds a ready sink.
  static Log::Sink sink = DefaultSink;
  return sink;
}

LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
  // Relies on the declaration order of LogLevel: a minimum of Error lets Error and Exception
  // through.
  if (level < MinimumLevel()) return;
  CurrentSink()(LogEntry{level, std::string(tag), std::string(message)});
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  // Calling an empty std::function would throw, so the default takes its place.
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

}  // namespace engine
