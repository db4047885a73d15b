#pragma once
// The persistent cross-promotion component: fetches the games list once per run, downloads the
// pictures of one game and prepares them for the slots each scene hands over.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/net/RgbaImage.h"
#include "engine/ui/Sprite.h"
#include "game/ads/SelfAdsSettings.h"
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
  /// Names under which the prepared pictures' textures are registered.
  static constexpr const char* BannerTextureName = "SelfAds/banner";
  static constexpr const char* InterstitialTextureName = "SelfAds/interstitial";

  /// The component in charge; null when none lives.
  static engine::Ref<SelfAds> instance;

  /// Where the list comes from and which pictures are shown.
  SelfAdsSettings Settings;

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
  void PrepareSlot(engine::GameObject& slot);
  /// Registers `image` as the texture `name` and returns a sprite covering all of it.
  engine::Sprite MakeSprite(const char* name, engine::RgbaImage image);

  std::optional<engine::RgbaImage> _downloaded;
};

}  // namespace Warden
