#pragma once
// Where the preference file lives when the command line does not say.
#include <filesystem>
#include <string_view>

namespace engine {

class PreferencePath {
 public:
  /// Name of the preference file inside the data directory.
  static constexpr std::string_view FileName = "prefs.sqlite3";

  /// Resolve() over WARDEN_PREFS, XDG_DATA_HOME and HOME as this process sees them.
  static std::filesystem::path FromEnvironment();
  /// `wardenPrefs` if given, else `xdgDataHome`/warden/prefs.sqlite3 (an absolute
  /// `xdgDataHome` only), else `home`/.local/share/warden/prefs.sqlite3; empty when none
  /// applies. Empty arguments count as unset.
  static std::filesystem::path Resolve(std::string_view wardenPrefs, std::string_view xdgDataHome,
                                       std::string_view home);
};

}  // namespace engine
