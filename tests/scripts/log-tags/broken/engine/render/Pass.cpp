/*
 * Each call of Draw writes four log lines in order: info, error, warning, info. With count 3 and
 * name "x" the error reads "3 draws of x".
 */
#include "engine/core/Log.h"

namespace engine {

constexpr const char* kTag = "render pass";

void Draw(const std::string& name, int count) {
  Log::Info("drawing " + name);
  Log::Error(fmt::format("{} draws of {}", count, name));
  Log::Warning(
      "a call without a tag, long enough that the formatter has to break it over two lines of the source file: " +
      name);
  Log::Info("render", "a lower-case tag");
}

}  // namespace engine
