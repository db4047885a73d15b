#pragma once
// The persistent cross-promotion component: fetches the games list once per run, downloads the
// pictures of one game and prepares them for the slots each scene hands over.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ads/SelfAdsPicture.h"
#include "game/ads/SelfAdsSettings.h"
#include "game/ads/SelfAdsSlot.h"
#include "game/ads/jsonparent.h"

namespace Warden {

class SelfAds : public engine::Behaviour {
 public:
  /// Time allowed for the blocking list request (milliseconds).
  static constexpr int ListTimeoutMs = 5000;
  /// Largest list answer accepted (bytes).
  static constexpr std::size_t MaxListBytes = 256 * 1024;
  /// Time allowed for each picture download (milliseconds).
  static constexpr int PictureTimeoutMs = 15000;
  /// Largest picture file accepted (bytes).
  static constexpr std::size_t MaxPictureBytes = 2 * 1024 * 1024;
  /// Largest picture width or height accepted (pixels).
  static constexpr int MaxPictureDimension = 2048;
  /// Redirects followed by any request of the feed.
  static constexpr long MaxRedirects = 3;
  /// How often a running picture download is checked (real seconds).
  static constexpr float PollSeconds = 0.033f;

  /// The component in charge; null when none lives.
  static engine::Ref<SelfAds> instance;

  /// Where the list comes from and which pictures are shown.
  SelfAdsSettings Settings;

  /// The received list; empty until one has been parsed.
  std::optional<jsonparent> player;
  /// The prepared banner and full-page pictures.
  SelfAdsPicture bannerSprite;
  SelfAdsPicture InterstialSprite;
  /// Set once the respective picture is downloaded and prepared.
  bool bannerLoaded = false;
  bool interstialLoaded = false;
  /// Set once picture downloads have begun.
  bool isBannerLoadingStarted = false;

  /// The current scene's banner slots, full-page slot and optional exit-panel slot.
  std::vector<engine::Ref<SelfAdsSlot>> bannerImage;
  engine::Ref<SelfAdsSlot> InterstialImage;
  engine::Ref<SelfAdsSlot> exitPanelInterstitialAd;

  /// The first component created becomes `instance` and survives scene loads; later ones are not used.
  void Awake() override;

  /// Unless the banner is ready: hides every banner slot and starts the fetch.
  void ShowBanner();
  /// When the full-page picture is ready and the scene has a full-page slot: sets the picture
  /// and the tap handler on it and on the exit-panel slot. Activates nothing.
  void PrepareInterstitial();
  /// A tap on a full-page slot: opens the advertised game's feature page and hides the slots.
  void OnFeatureClick();

 private:
  engine::Routine Fetch();
  /// Downloads one picture into _downloaded (left empty on failure).
  engine::Routine DownloadPicture(std::string address);
  /// The list request, or why none is sent.
  std::optional<std::string> FetchList();
  const SelfAdsGame* AdvertisedGame() const;
  void PrepareSlot(SelfAdsSlot& slot);

  std::optional<engine::RgbaImage> _downloaded;
};

}  // namespace Warden
