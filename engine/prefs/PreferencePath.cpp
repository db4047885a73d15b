/*
 * Picks the preference file's path from three environment values in falling priority; reading them
 * is kept apart from choosing, so the choice depends on its arguments alone.
 */
#include "engine/prefs/PreferencePath.h"

#include <cstdlib>

namespace engine {

namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // A null pointer cannot become a string_view, so unset turns into empty.
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::filesystem::path PreferencePath::FromEnvironment() {
  return Resolve(Environment("WARDEN_PREFS"), Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::filesystem::path PreferencePath::Resolve(std::string_view wardenPrefs, std::string_view xdgDataHome,
                                              std::string_view home) {
  // Taken whole as the file's path, with no FileName added.
  if (!wardenPrefs.empty()) return std::filesystem::path(wardenPrefs);
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  const std::filesystem::path xdg(xdgDataHome);
  // An empty path is not absolute, so unset falls through as well.
  if (xdg.is_absolute()) return xdg / "warden" / FileName;
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "warden" / FileName;
  return {};
}

}  // namespace engine
