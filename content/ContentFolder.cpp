#include "content/ContentFolder.h"

#include <cstdlib>

namespace content {

std::filesystem::path ContentFolder::Path() {
  // Read each time, so a test can point one run of a scene at another copy of the data.
  const char* chosen = std::getenv("WARDEN_CONTENT_DIR");
  return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path(WARDEN_CONTENT_DIR);
}

}  // namespace content
