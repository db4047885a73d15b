#pragma once
// Whole text files read in one go (catalogs, level files, settings), with the reason in words
// when one cannot be read, so loaders can name both the file and the problem. Only regular files
// are read, and only up to a size cap: a link to /dev/zero, a FIFO or a huge file is refused
// rather than read for ever.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TextFile {
 public:
  /// Largest file Read accepts unless told otherwise: many times any data file the game ships.
  static constexpr std::size_t DefaultMaxBytes = std::size_t{4} << 20;

  /// The bytes of the file at `path`; without a value `problem` says why: "no such file",
  /// "a folder, not a file", "not a regular file (a FIFO)", "larger than N bytes", or the
  /// system's reason (e.g. "Permission denied").
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string& problem,
                                         std::size_t maxBytes = DefaultMaxBytes);
};

}  // namespace engine
