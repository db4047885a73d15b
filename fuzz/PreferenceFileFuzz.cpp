// The preference file as found on disk: any bytes either open as the store, or are refused and
// left untouched, or (a damaged store) are moved aside untouched with an error naming the file
// and a fresh store takes their place.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "fuzz/FuzzLog.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzLog::Reset();
  static const fs::path dir = fs::temp_directory_path() / ("warden-fuzz-prefs-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.sqlite3";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << input;

  std::string refusal;
  auto store = engine::PreferenceStore::Open(file, nullptr, &refusal);
  if (!store) {
    // Not our store: refused, naming the file, and left exactly as it was.
    if (refusal.find(file.string()) == std::string::npos || Bytes(file) != input) std::abort();
    fs::remove_all(dir);
    return 0;
  }
  if (!store->IsPersistent()) std::abort();
  if (!fuzz::FuzzLog::LastError().empty()) {
    // Moved aside: the error names the file and the bytes are kept under another name.
    if (!fuzz::FuzzLog::ErrorNames(file.string())) std::abort();
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path() != file && entry.path().filename().string().find("-journal") == std::string::npos)
        kept += Bytes(entry.path()) == input;
    if (kept != 1) std::abort();
  }
  // Whatever was opened takes a write and reads it back.
  store->SetInt("totalCoins", 77);
  if (store->GetInt("totalCoins") != 77) std::abort();
  store.reset();
  fs::remove_all(dir);
  return 0;
}
