#include "engine/core/Log.h"

namespace engine {

constexpr const char* kTag = "Loader";

void Load(const std::string& path, int count) {
  // Log::Info("an untagged line in a comment does not count");
  /* nor Log::Warning(path) in a block comment */
  Log::Info(kTag, "reading http://example.invalid/" + path);
  Log::Warning("UI", fmt::format("{} of {}, 1'000 at most", count, path));
  Log::Error("Physics",
             "a call over two lines, with a ')' and a \"quote\" in its text, long enough that it breaks over two lines "
             "of the file: " +
                 path);
  const char* note = "Log::Info(untagged) in a string";
  Log::Exception(kTag, note);
}

}  // namespace engine
