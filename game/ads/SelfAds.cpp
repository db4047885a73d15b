#include "game/ads/SelfAds.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Browser.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDownload.h"
#include "engine/net/Network.h"
#include "engine/net/WebAddress.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/SelfAdsFeedReader.h"

namespace Warden {

engine::Ref<SelfAds> SelfAds::instance;

void SelfAds::Awake() {
  isBannerLoadingStarted = false;
  if (instance) return;
  instance = this;
  bannerLoaded = false;
  interstialLoaded = false;
  GetEngine().DontDestroyOnLoad(gameObject()->transform()->Root()->gameObject());
}

void SelfAds::ShowBanner() {
  if (bannerLoaded) return;
  // Nothing shows these again: the banner slots stay hidden for the rest of the scene.
  for (auto& slot : bannerImage)
    if (slot) slot->SetActive(false);
  StartRoutine(Fetch());
}

void SelfAds::PrepareInterstitial() {
  if (!interstialLoaded || !InterstialImage) return;
  PrepareSlot(*InterstialImage);
  if (exitPanelInterstitialAd) PrepareSlot(*exitPanelInterstitialAd);
}

void SelfAds::PrepareSlot(engine::GameObject& slot) {
  auto* image = slot.GetComponent<engine::Image>();
  auto* button = slot.GetComponent<engine::Button>();
  if (image == nullptr || button == nullptr) {
    engine::Log::Error("SelfAds", fmt::format("cross-promotion slot \"{}\" needs an Image and a Button", slot.Name));
    return;
  }
  image->SetSprite(InterstialSprite);
  button->onClick.Subscribe(this, [this] { OnFeatureClick(); });
}

engine::Sprite SelfAds::MakeSprite(const char* name, engine::RgbaImage image) {
  engine::PixelBuffer pixels;
  pixels.Width = image.Width;
  pixels.Height = image.Height;
  pixels.Pixels = std::move(image.Pixels);
  std::shared_ptr<engine::Texture> texture = engine::Texture::FromPixels(std::move(pixels));
  if (!texture) return {};
  GetEngine().GetService<engine::TextureLibrary>().Register(name, texture);
  // The region starts at the texture's lower-left corner; UI images size a sprite by their own
  // rectangle, so no pixels-per-unit scale is needed.
  engine::Sprite sprite;
  sprite.Texture = name;
  sprite.Region = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return sprite;
}

void SelfAds::OnFeatureClick() {
  // The address comes from the server; the browser call refuses anything but http and https.
  if (const SelfAdsGame* game = AdvertisedGame())
    engine::Browser::Open(game->google_link + "/feature/" + std::string(StoreKey(Settings.onlineStores)));
  if (InterstialImage) InterstialImage->SetActive(false);
  if (exitPanelInterstitialAd) exitPanelInterstitialAd->SetActive(false);
}

const SelfAdsGame* SelfAds::AdvertisedGame() const {
  if (!player || Settings.index < 0 || static_cast<std::size_t>(Settings.index) >= player->games.size()) return nullptr;
  return &player->games[static_cast<std::size_t>(Settings.index)];
}

engine::Routine SelfAds::Fetch() {
  if (!engine::Network::IsReachable()) co_return;
  engine::Log::Info("net check");
  // At most one list per run, unless an earlier attempt failed before any list arrived.
  if (bannerLoaded || player || isBannerLoadingStarted) co_return;
  std::optional<std::string> body = FetchList();
  if (!body) co_return;
  std::string error;
  player = SelfAdsFeedReader::Parse(*body, error);
  if (!player) {
    engine::Log::Warning("SelfAds", "cross-promotion list ignored: " + error);
    co_return;
  }
  const SelfAdsGame* game = AdvertisedGame();
  if (!game) {
    engine::Log::Warning("SelfAds", fmt::format("cross-promotion list ignored: index {} is beyond its {} games",
                                                Settings.index, player->games.size()));
    co_return;
  }
  const bool landscape = Settings.isLandscapeOrientation;
  if (landscape) engine::Log::Info("in landscape ort");
  std::string banner = landscape ? game->logo_landscape : game->logo_potrait;
  std::string feature = landscape ? game->feature_landscape : game->feature_potrait;
  isBannerLoadingStarted = true;

  co_await DownloadPicture(std::move(banner));
  if (_downloaded) {
    bannerSprite = MakeSprite(BannerTextureName, std::move(*_downloaded));
    bannerLoaded = bannerSprite.IsValid();
  }
  // The full page is fetched whether or not the banner arrived.
  co_await DownloadPicture(std::move(feature));
  if (_downloaded) {
    InterstialSprite = MakeSprite(InterstitialTextureName, std::move(*_downloaded));
    interstialLoaded = InterstialSprite.IsValid();
  }
}

std::optional<std::string> SelfAds::FetchList() {
  if (std::string problem = engine::WebAddress::Check(Settings.url); !problem.empty()) {
    engine::Log::Error("SelfAds", "cross-promotion list not requested: the base address is not usable: " + problem);
    return std::nullopt;
  }
  std::string address = Settings.url + Settings.currentgameID + "/" + std::string(StoreKey(Settings.onlineStores));
  engine::Log::Info(Settings.url);
  engine::Log::Info(address);
  engine::HttpRequest request;
  request.Url = address;
  request.TimeoutMs = ListTimeoutMs;
  request.MaxBodyBytes = MaxListBytes;
  request.MaxRedirects = MaxRedirects;
  engine::HttpResult answer = engine::HttpClient::Get(request);
  if (!answer.Ok) {
    engine::Log::Warning("SelfAds", "cross-promotion list not received: " + answer.Error);
    return std::nullopt;
  }
  engine::Log::Info(answer.Body);
  return std::move(answer.Body);
}

engine::Routine SelfAds::DownloadPicture(std::string address) {
  _downloaded.reset();
  engine::HttpRequest request;
  request.Url = std::move(address);
  request.TimeoutMs = PictureTimeoutMs;
  request.MaxBodyBytes = MaxPictureBytes;
  request.MaxRedirects = MaxRedirects;
  // Destroying this routine (the object went away) cancels the transfer with it.
  engine::ImageDownload download(std::move(request), engine::ImageLimits{MaxPictureDimension, true});
  do {
    co_await engine::RealSeconds{PollSeconds};
  } while (!download.IsDone());
  if (download.Result().Ok) _downloaded = download.Result().Image;
}

}  // namespace Warden
