#pragma once
// Where the content's data files (catalog, level files, deployment settings) are read from.
#include <filesystem>

namespace content {

class ContentFolder {
 public:
  /// The folder named by the environment variable WARDEN_CONTENT_DIR when it is set and not
  /// empty, else the content folder this program was built from.
  static std::filesystem::path Path();
};

}  // namespace content
