// The menu's catalog file: any bytes either become a checked catalog or are refused with an
// error that names the file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/FuzzLog.h"
#include "game/menu/MenuCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzLog::Reset();
  const auto catalog =
      Warden::MenuCatalog::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz-catalog.json");
  if (!catalog && !fuzz::FuzzLog::ErrorNames("fuzz-catalog.json")) std::abort();
  if (catalog && catalog->themes.size() != Warden::MenuCatalog::ThemeCount) std::abort();
  return 0;
}
