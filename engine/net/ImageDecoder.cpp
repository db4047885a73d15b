/*
 * Decodes a picture held in memory into RGBA pixels through stb_image. Checks run from cheap to
 * costly: byte count, optional signature, size from the header, and only then the full decode.
 * Each failure returns at once with Ok still false and an Error naming the source.
 */
#include "engine/net/ImageDecoder.h"

#include <fmt/format.h>
#include <stb/stb_image.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

struct StbDeleter {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

bool IsPngOrJpeg(std::string_view bytes) {
  // PNG is recognised by its full eight-byte signature, JPEG by its first three bytes.
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

}  // namespace

ImageResult ImageDecoder::Decode(std::string_view bytes, std::string_view source) {
  return Decode(bytes, source, ImageLimits{});
}

ImageResult ImageDecoder::Decode(std::string_view bytes, std::string_view source, const ImageLimits& limits) {
  ImageResult result;
  // stb_image takes the length as an int, so a larger buffer must be turned away before the cast
  // below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    result.Error = fmt::format("picture {} could not be decoded: {} bytes", source, bytes.size());
    return result;
  }
  if (limits.PngOrJpegOnly && !IsPngOrJpeg(bytes)) {
    result.Error = fmt::format("picture {} is neither PNG nor JPEG", source);
    return result;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The header alone tells the size, so a hostile picture is refused before any allocation.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    result.Error = fmt::format("picture {} could not be decoded: {}", source, stbi_failure_reason());
    return result;
  }
  if (width > limits.MaxDimension || height > limits.MaxDimension) {
    result.Error = fmt::format("picture {} is {}x{}, larger than {}x{}", source, width, height, limits.MaxDimension,
                               limits.MaxDimension);
    return result;
  }
  // The final 4 forces four channels whatever the file holds, so `channels` reports the file's own
  // count and must not be used to size the buffer.
  std::unique_ptr<stbi_uc, StbDeleter> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4));
  if (!pixels) {
    result.Error = fmt::format("picture {} could not be decoded: {}", source, stbi_failure_reason());
    return result;
  }
  result.Image.Width = width;
  result.Image.Height = height;
  // Four bytes per pixel: a 2x3 picture copies 24 bytes.
  result.Image.Pixels.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
  result.Ok = true;
  return result;
}

}  // namespace engine
