#pragma once
// Whole text files read in one go (catalogs, level files, settings), with the reason in words
// when one cannot be read, so loaders can name both the file and the problem.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class TextFile {
 public:
  /// The bytes of the file at `path`; without a value `problem` says why: "no such file",
  /// "a folder, not a file", or the system's reason (e.g. "Permission denied").
  static std::optional<std::string> Read(const std::filesystem::path& path, std::string& problem);
};

}  // namespace engine
