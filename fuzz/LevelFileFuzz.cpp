// A map's level file: any bytes either become a checked layout or are refused with an error
// that names the file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/scenes/LevelFile.h"
#include "fuzz/FuzzLog.h"

namespace {
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzLog::Reset();
  const auto layout =
      content::LevelFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz-level.json");
  if (!layout) {
    if (!fuzz::FuzzLog::ErrorNames("fuzz-level.json")) std::abort();
    return 0;
  }
  // An accepted layout is safe to build a scene from.
  for (const content::LevelSettings& level : layout->levels) {
    if (!Finite(level.start)) std::abort();
    for (const content::BlockSettings& block : level.blocks)
      if (!Finite(block.position) || !Finite(block.size)) std::abort();
  }
  return 0;
}
