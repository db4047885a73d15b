#pragma once
// The cross-promotion server's answer: a status text and the advertised games.
#include <string>
#include <vector>

namespace Warden {

/// One advertised game; a field missing from the answer is empty.
struct SelfAdsGame {
  std::string game_name;          ///< not used
  std::string apple_link;         ///< not used
  std::string google_link;        ///< base of the click-through address
  std::string huwaie_link;        ///< not used
  std::string logo_landscape;     ///< banner picture address, landscape screens
  std::string logo_potrait;       ///< banner picture address, portrait screens
  std::string feature_landscape;  ///< full-page picture address, landscape screens
  std::string feature_potrait;    ///< full-page picture address, portrait screens
};

/// The whole answer.
struct jsonparent {
  /// Status text from the server; not interpreted.
  std::string response;
  std::vector<SelfAdsGame> games;
};

}  // namespace Warden
