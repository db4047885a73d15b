// The cross-promotion server's answer: any bytes either read into records or are refused with
// a reason.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzLog.h"
#include "game/ads/SelfAdsFeedReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzLog::Reset();
  std::string error;
  const auto feed = Warden::SelfAdsFeedReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!feed && error.empty()) std::abort();
  return 0;
}
