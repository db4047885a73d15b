#pragma once
// The persistent cross-promotion component: fetches the games list once per run, downloads the
// pictures of one game and prepares them for the slots each scene hands over. The list request,
// the downloads and the disk cache run on worker threads; their results are taken up on the main
// thread between frames, so no frame waits for the network.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/net/RgbaImage.h"
#include "engine/net/WorkerTask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/ads/SelfAdsCache.h"
#include "game/ads/SelfAdsSettings.h"
#include "game/ads/jsonparent.h"

namespace Warden {

class SelfAds : public engine::Behaviour {
 public:
  /// Time allowed for the list request (milliseconds).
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
  /// Names under which the prepared pictures' textures are registered.
  static constexpr const char* BannerTextureName = "SelfAds/banner";
  static constexpr const char* InterstitialTextureName = "SelfAds/interstitial";

  /// The component in charge; null when none lives.
  static engine::Ref<SelfAds> instance;

  /// Where the list comes from and which pictures are shown.
  SelfAdsSettings Settings;
  /// Where the last good list and its pictures are kept between runs; empty keeps none.
  std::filesystem::path cacheFolder;

  /// The received list; empty until one has been parsed.
  std::optional<jsonparent> player;
  /// The prepared banner and full-page pictures, each covering its whole texture.
  engine::Sprite bannerSprite;
  engine::Sprite InterstialSprite;
  /// Set once the respective picture is downloaded and prepared.
  bool bannerLoaded = false;
  bool interstialLoaded = false;
  /// Set once picture downloads have begun.
  bool isBannerLoadingStarted = false;

  /// The current scene's banner slots, full-page slot and optional exit-panel slot: objects with
  /// an engine::Image and an engine::Button.
  std::vector<engine::Ref<engine::GameObject>> bannerImage;
  engine::Ref<engine::GameObject> InterstialImage;
  engine::Ref<engine::GameObject> exitPanelInterstitialAd;

  /// The first component created becomes `instance` and survives scene loads; later ones are not used.
  void Awake() override;

  /// Shows the banner in the banner slots when it is ready and hides them while it is not; then,
  /// unless this run already has the server's list, starts the fetch (the first one of a run
  /// shows the cached feed first).
  void ShowBanner();
  /// When the full-page picture is ready: sets the picture and the tap handler on the scene's
  /// full-page slot and on the exit-panel slot, those that exist. Activates nothing. Also runs
  /// when the picture arrives.
  void PrepareInterstitial();
  /// A tap on a full-page slot: opens the advertised game's feature page and hides the slots.
  void OnFeatureClick();
  /// A tap on a banner slot: opens the advertised game's feature page.
  void OnBannerClick();

 private:
  // A picture as the fetch holds it: its file (for the cache) and its pixels.
  struct Picture {
    SelfAdsCachedPicture Source;
    engine::RgbaImage Image;
  };

  engine::Routine Fetch();
  /// Shows the cached feed when the cache holds one for this build's list address.
  engine::Routine ReadCache();
  /// Downloads one picture into _downloaded (left empty on failure).
  engine::Routine DownloadPicture(std::string address);
  /// Downloads (or, for an unchanged list, takes from the cache) both pictures of `game`.
  engine::Routine TakePictures(const SelfAdsGame& game, bool listUnchanged);
  /// Runs `work` on a worker thread and ends when it has returned.
  static engine::Routine OffMainThread(engine::WorkerTask::Work work);
  /// The address of the list request.
  std::string ListAddress() const;
  const SelfAdsGame* AdvertisedGame() const;
  /// The banner and full-page picture addresses of `game` for this build's orientation.
  std::pair<std::string, std::string> PictureAddresses(const SelfAdsGame& game) const;
  void OpenAdvertisedGame();
  /// Puts `picture` (or nothing) up as the banner or the full page and refreshes the slots.
  void SetBanner(std::optional<Picture> picture);
  void SetInterstitial(std::optional<Picture> picture);
  void PrepareSlot(engine::GameObject& slot, const engine::Sprite& sprite, void (SelfAds::*onTap)());
  /// Registers `image` as the texture `name` and returns a sprite covering all of it.
  engine::Sprite MakeSprite(const char* name, engine::RgbaImage image);
  /// Keeps the list with its validators and the pictures now shown.
  engine::Routine SaveCache(std::string list, std::string eTag, std::string lastModified);

  std::optional<Picture> _downloaded;
  // What this run shows and would keep: the cached entry, then the server's.
  std::optional<Picture> _banner;
  std::optional<Picture> _feature;
  std::optional<SelfAdsCacheEntry> _cached;
  bool _cacheRead = false;
  // The server's list (or its word that the cached one still holds) arrived in this run.
  bool _listReceived = false;
  bool _fetching = false;
  // Buttons that already carry a tap handler, so a slot prepared again does not open twice.
  std::vector<engine::Ref<engine::Button>> _tapped;
};

}  // namespace Warden
