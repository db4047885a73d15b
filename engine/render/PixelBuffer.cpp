/*
 * Reads, writes and averages 8-bit RGBA pixels and moves them to and from image files. At and Set
 * share one layout, four bytes a pixel in rows of Width, and turn channels between 0..255 and
 * 0..1. Average goes through At, while SavePng and LoadImageFile handle the whole array at once.
 */
#include "engine/render/PixelBuffer.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Color PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return Color::Black();
  const std::uint8_t* p = &Pixels[(std::size_t(y) * Width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelBuffer::Set(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return;
  std::uint8_t* p = &Pixels[(std::size_t(y) * Width + x) * 4];
  const float v[4] = {c.r, c.g, c.b, c.a};
  // Adding 0.5 rounds to nearest, since the cast truncates: 0.5 becomes 128. Clamping first keeps
  // the result within a byte.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(Mathf::Clamp01(v[i]) * 255.0f + 0.5f);
}

Color PixelBuffer::Average(int x, int y, int width, int height) const {
  // Clipping leaves an empty range for a rectangle wholly outside, so n stays 0 and the result is
  // black.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(Width, x + width), y1 = std::min(Height, y + height);
  double sum[4] = {0, 0, 0, 0};
  int n = 0;
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i, ++n) {
      Color c = At(i, j);
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
    }
  if (n == 0) return Color::Black();
  return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), float(sum[3] / n)};
}

bool PixelBuffer::SavePng(const std::string& path) const {
  if (Empty()) {
    Log::Error("Render", "screenshot " + path + " not written: no frame has been drawn");
    return false;
  }
  // Encoded in memory and written here: the library's own file writer ignores a failed write, so
  // a full disk gave an empty file reported as written.
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, Width, Height, 4, Pixels.data(), Width * 4)) {
    Log::Error("Render", "cannot encode the PNG file " + path);
    return false;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // Closing flushes buffered bytes and can fail by itself, so its result counts too; it is called
  // first so that a short write still closes the file.
  written = file && std::fclose(file) == 0 && written;
  if (!written) {
    Log::Error("Render", "cannot write the PNG file " + path + ": " + (errno ? std::strerror(errno) : "write failed"));
    std::error_code ignored;
    // Removes a half-written file, but not a path that never opened or something other than a
    // regular file, such as a device.
    if (file && std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    return false;
  }
  return true;
}

PixelBuffer PixelBuffer::LoadImageFile(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which the copy below relies
  // on.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Log::Error("Render",
               "cannot read the image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown"));
    return {};
  }
  PixelBuffer out(w, h);
  std::copy(data, data + std::size_t(w) * h * 4, out.Pixels.begin());
  stbi_image_free(data);
  return out;
}

}  // namespace engine
