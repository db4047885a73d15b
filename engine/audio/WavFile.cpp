/*
 * Writes a 44-byte header and then the samples as 16-bit integers, with Put laying out each number
 * byte by byte so the result does not depend on the machine's byte order. Failures of opening and
 * of writing both end in the same stream check.
 */
#include "engine/audio/WavFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));  // little-endian
}
}  // namespace

bool WavFile::Write(const std::string& path, const AudioClip& clip) {
  const std::vector<float>& samples = clip.Samples();
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  const auto rate = static_cast<std::uint32_t>(clip.Frequency());
  const auto data = static_cast<std::uint32_t>(samples.size() * 2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) {
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data. A clip of 100
    // samples has 200 data bytes and stores 236.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (float s : samples)
      Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))),
          2);
    out.flush();
  }
  // Tested after the flush, so a failure to write out buffered bytes is noticed too.
  if (!out) {
    Log::Error("Audio", fmt::format("cannot write the sound \"{}\" to \"{}\"", clip.Name(), path));
    return false;
  }
  return true;
}

}  // namespace engine
