#include "engine/core/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& path, std::string& problem) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    problem = "no such file";
    return std::nullopt;
  }
  if (error) {
    problem = error.message();
    return std::nullopt;
  }
  // A folder opens as a stream on Linux and then reads as nothing, which would pass for an
  // empty file.
  if (std::filesystem::is_directory(status)) {
    problem = "a folder, not a file";
    return std::nullopt;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = errno ? std::strerror(errno) : "it cannot be opened";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    problem = "reading it failed";
    return std::nullopt;
  }
  return text.str();
}

}  // namespace engine
