/*
 * Swaps in a sink that copies each log line into a list, answers queries over that list, and puts
 * the former sink back on destruction.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
  // The sink holds this object's address, so nested captures must end innermost first.
  _previous = Log::SetSink([this](const LogEntry& e) { _entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

int LogCapture::Count(std::string_view message) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                        [&](const LogEntry& e) { return e.message == message; }));
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                        [&](const LogEntry& e) { return e.level == level; }));
}

// An empty part matches as soon as one line is captured.
bool LogCapture::Contains(std::string_view part) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.message.find(part) != std::string::npos; });
}

}  // namespace engine
