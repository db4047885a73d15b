#include "game/ads/SelfAds.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Browser.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDecoder.h"
#include "engine/net/ImageDownload.h"
#include "engine/net/Network.h"
#include "engine/net/WebAddress.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Image.h"
#include "game/ads/SelfAdsFeedReader.h"

namespace Warden {
namespace {

constexpr engine::ImageLimits kPictureLimits{SelfAds::MaxPictureDimension, true};

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Clears a flag when the routine that raised it ends or is destroyed.
class Raised {
 public:
  explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
  ~Raised() { _flag = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& _flag;
};

// What the worker found in the cache.
struct CacheRead {
  std::optional<SelfAdsCacheEntry> Entry;
  std::optional<engine::RgbaImage> Banner;
  std::optional<engine::RgbaImage> Feature;
  std::string Damage;
};

// Decodes a kept picture; a picture that no longer decodes makes the whole entry damaged.
std::optional<engine::RgbaImage> DecodeKept(const std::optional<SelfAdsCachedPicture>& picture, std::string& damage) {
  if (!picture || !damage.empty()) return std::nullopt;
  engine::ImageResult decoded = engine::ImageDecoder::Decode(picture->File, picture->Address, kPictureLimits);
  if (!decoded.Ok) {
    damage = "a kept picture does not decode: " + decoded.Error;
    return std::nullopt;
  }
  return std::move(decoded.Image);
}

}  // namespace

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
  for (auto& slot : bannerImage) {
    if (!slot) continue;
    if (bannerLoaded) PrepareSlot(*slot, bannerSprite, &SelfAds::OnBannerClick);
    slot->SetActive(bannerLoaded);
  }
  // The cached feed does not stop this run's one request to the server.
  if (!(bannerLoaded && _listReceived)) StartRoutine(Fetch());
}

void SelfAds::PrepareInterstitial() {
  if (!interstialLoaded) return;
  // The menu has an exit panel but no full-page slot of its own.
  if (InterstialImage) PrepareSlot(*InterstialImage, InterstialSprite, &SelfAds::OnFeatureClick);
  if (exitPanelInterstitialAd) PrepareSlot(*exitPanelInterstitialAd, InterstialSprite, &SelfAds::OnFeatureClick);
}

void SelfAds::PrepareSlot(engine::GameObject& slot, const engine::Sprite& sprite, void (SelfAds::*onTap)()) {
  auto* image = slot.GetComponent<engine::Image>();
  auto* button = slot.GetComponent<engine::Button>();
  if (image == nullptr || button == nullptr) {
    engine::Log::Error("SelfAds", fmt::format("cross-promotion slot \"{}\" needs an Image and a Button", slot.Name));
    return;
  }
  image->SetSprite(sprite);
  std::erase_if(_tapped, [](const engine::Ref<engine::Button>& b) { return !b; });
  if (std::ranges::find(_tapped, engine::Ref<engine::Button>(button)) != _tapped.end()) return;
  _tapped.emplace_back(button);
  button->onClick.Subscribe(this, [this, onTap] { (this->*onTap)(); });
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

void SelfAds::SetBanner(std::optional<Picture> picture) {
  bannerSprite = picture ? MakeSprite(BannerTextureName, picture->Image) : engine::Sprite{};
  bannerLoaded = bannerSprite.IsValid();
  _banner = bannerLoaded ? std::move(picture) : std::nullopt;
  for (auto& slot : bannerImage) {
    if (!slot) continue;
    if (bannerLoaded) PrepareSlot(*slot, bannerSprite, &SelfAds::OnBannerClick);
    slot->SetActive(bannerLoaded);
  }
}

void SelfAds::SetInterstitial(std::optional<Picture> picture) {
  InterstialSprite = picture ? MakeSprite(InterstitialTextureName, picture->Image) : engine::Sprite{};
  interstialLoaded = InterstialSprite.IsValid();
  _feature = interstialLoaded ? std::move(picture) : std::nullopt;
  // Without the blocking list request the picture usually arrives after the scene's loader ran.
  PrepareInterstitial();
}

void SelfAds::OpenAdvertisedGame() {
  // The address comes from the server; the browser call refuses anything but http and https.
  if (const SelfAdsGame* game = AdvertisedGame())
    engine::Browser::Open(game->google_link + "/feature/" + std::string(StoreKey(Settings.onlineStores)));
}

void SelfAds::OnFeatureClick() {
  OpenAdvertisedGame();
  if (InterstialImage) InterstialImage->SetActive(false);
  if (exitPanelInterstitialAd) exitPanelInterstitialAd->SetActive(false);
}

void SelfAds::OnBannerClick() { OpenAdvertisedGame(); }

const SelfAdsGame* SelfAds::AdvertisedGame() const {
  if (!player || Settings.index < 0 || static_cast<std::size_t>(Settings.index) >= player->games.size()) return nullptr;
  return &player->games[static_cast<std::size_t>(Settings.index)];
}

std::pair<std::string, std::string> SelfAds::PictureAddresses(const SelfAdsGame& game) const {
  if (Settings.isLandscapeOrientation) return {game.logo_landscape, game.feature_landscape};
  return {game.logo_potrait, game.feature_potrait};
}

std::string SelfAds::ListAddress() const {
  return Settings.url + Settings.currentgameID + "/" + std::string(StoreKey(Settings.onlineStores));
}

engine::Routine SelfAds::OffMainThread(engine::WorkerTask::Work work) {
  // Destroying this routine (its object went away) stops the work and waits for it.
  engine::WorkerTask task(std::move(work));
  while (!task.IsDone()) co_await engine::NextFrame{};
}

engine::Routine SelfAds::Fetch() {
  if (!_cacheRead) {
    _cacheRead = true;
    co_await ReadCache();
  }
  if (!engine::Network::IsReachable()) co_return;
  engine::Log::Info("SelfAds", "net check");
  // At most one list per run, unless an earlier attempt failed before any list arrived.
  if (_listReceived || isBannerLoadingStarted || _fetching) co_return;
  Raised fetching(_fetching);
  if (std::string problem = engine::WebAddress::Check(Settings.url); !problem.empty()) {
    engine::Log::Error("SelfAds", "cross-promotion list not requested: the base address is not usable: " + problem);
    co_return;
  }
  engine::HttpRequest request;
  request.Url = ListAddress();
  request.TimeoutMs = ListTimeoutMs;
  request.MaxBodyBytes = MaxListBytes;
  request.MaxRedirects = MaxRedirects;
  // The kept list is sent back only when the server's validators still hold.
  if (_cached && !_cached->ETag.empty()) request.Headers.emplace_back("If-None-Match", _cached->ETag);
  if (_cached && !_cached->LastModified.empty())
    request.Headers.emplace_back("If-Modified-Since", _cached->LastModified);
  engine::Log::Info("SelfAds", Settings.url);
  engine::Log::Info("SelfAds", request.Url);
  auto answer = std::make_shared<engine::HttpResult>();
  // Named rather than a temporary of the co_await: g++ 12 destroys such temporaries twice.
  engine::WorkerTask::Work get = [request, answer](const std::atomic<bool>& cancel) {
    engine::HttpRequest sent = request;
    sent.Cancel = &cancel;
    *answer = engine::HttpClient::Get(sent);
  };
  co_await OffMainThread(std::move(get));

  const bool unchanged = answer->Status == 304 && _cached && player;
  if (unchanged) {
    engine::Log::Info("SelfAds", "cross-promotion list unchanged since it was kept");
  } else if (!answer->Ok) {
    // A feed that cannot be had is no fault of the game: noted, never reported as one.
    engine::Log::Info("SelfAds", "cross-promotion list not received: " + answer->Error);
    co_return;
  } else {
    engine::Log::Info("SelfAds", answer->Body);
    std::string error;
    std::optional<jsonparent> parsed = SelfAdsFeedReader::Parse(answer->Body, error);
    if (!parsed) {
      engine::Log::Warning("SelfAds", "cross-promotion list ignored: " + error);
      co_return;
    }
    player = std::move(parsed);
  }
  _listReceived = true;
  const SelfAdsGame* game = AdvertisedGame();
  if (!game) {
    engine::Log::Warning("SelfAds", fmt::format("cross-promotion list ignored: index {} is beyond its {} games",
                                                Settings.index, player->games.size()));
    co_return;
  }
  if (Settings.isLandscapeOrientation) engine::Log::Info("SelfAds", "in landscape ort");
  isBannerLoadingStarted = true;
  const SelfAdsGame advertised = *game;  // the list may be replaced while the pictures load
  co_await TakePictures(advertised, unchanged);
  std::string list = unchanged ? _cached->List : std::move(answer->Body);
  std::string eTag = unchanged ? _cached->ETag : answer->Header("ETag");
  std::string lastModified = unchanged ? _cached->LastModified : answer->Header("Last-Modified");
  co_await SaveCache(std::move(list), std::move(eTag), std::move(lastModified));
}

engine::Routine SelfAds::TakePictures(const SelfAdsGame& game, bool listUnchanged) {
  auto [bannerAddress, featureAddress] = PictureAddresses(game);
  // A picture kept under the same address stands in for one that cannot be had now.
  auto kept = [](const std::optional<Picture>& shown, const std::string& address) {
    return shown && shown->Source.Address == address ? shown : std::nullopt;
  };
  if (!listUnchanged || !kept(_banner, bannerAddress)) {
    co_await DownloadPicture(bannerAddress);
    SetBanner(_downloaded ? std::move(_downloaded) : kept(_banner, bannerAddress));
  }
  // The full page is fetched whether or not the banner arrived.
  if (!listUnchanged || !kept(_feature, featureAddress)) {
    co_await DownloadPicture(featureAddress);
    SetInterstitial(_downloaded ? std::move(_downloaded) : kept(_feature, featureAddress));
  }
}

engine::Routine SelfAds::DownloadPicture(std::string address) {
  _downloaded.reset();
  engine::HttpRequest request;
  request.Url = std::move(address);
  request.TimeoutMs = PictureTimeoutMs;
  request.MaxBodyBytes = MaxPictureBytes;
  request.MaxRedirects = MaxRedirects;
  // Destroying this routine (the object went away) cancels the transfer with it.
  engine::ImageDownload download(std::move(request), kPictureLimits);
  do {
    co_await engine::RealSeconds{PollSeconds};
  } while (!download.IsDone());
  if (download.Result().Ok) _downloaded = Picture{{download.Url(), download.File()}, download.Result().Image};
}

engine::Routine SelfAds::ReadCache() {
  if (cacheFolder.empty()) co_return;
  auto read = std::make_shared<CacheRead>();
  engine::WorkerTask::Work load = [folder = cacheFolder, read](const std::atomic<bool>&) {
    SelfAdsCache cache(folder);
    read->Entry = cache.Load(read->Damage);
    if (!read->Entry) return;
    read->Banner = DecodeKept(read->Entry->Banner, read->Damage);
    read->Feature = DecodeKept(read->Entry->Feature, read->Damage);
    if (!read->Damage.empty()) {
      cache.Discard();
      read->Entry.reset();
    }
  };
  co_await OffMainThread(std::move(load));
  std::optional<jsonparent> list;
  if (read->Entry && read->Entry->Address == ListAddress()) {
    std::string error;
    list = SelfAdsFeedReader::Parse(read->Entry->List, error);
    if (!list) {
      read->Damage = "the kept list does not read: " + error;
      SelfAdsCache(cacheFolder).Discard();
    }
  }
  if (!read->Damage.empty()) {
    engine::Log::Warning("SelfAds",
                         fmt::format("cross-promotion cache in {} discarded: {}", cacheFolder.string(), read->Damage));
    co_return;
  }
  // An entry kept for another list address belongs to other settings: left alone, not shown.
  if (!list) co_return;
  player = std::move(list);
  _cached = std::move(read->Entry);
  const std::int64_t age = std::max<std::int64_t>(0, Now() - _cached->SavedAt);
  engine::Log::Info("SelfAds", fmt::format("cross-promotion feed shown from the cache, kept {} s ago", age));
  // Pictures kept for another orientation or game are not this build's.
  const SelfAdsGame* game = AdvertisedGame();
  auto [bannerAddress, featureAddress] = game ? PictureAddresses(*game) : std::pair<std::string, std::string>{};
  auto fits = [](const std::optional<SelfAdsCachedPicture>& kept, std::optional<engine::RgbaImage>& image,
                 const std::string& address) -> std::optional<Picture> {
    if (!kept || !image || kept->Address != address) return std::nullopt;
    return Picture{*kept, std::move(*image)};
  };
  SetBanner(fits(_cached->Banner, read->Banner, bannerAddress));
  SetInterstitial(fits(_cached->Feature, read->Feature, featureAddress));
}

engine::Routine SelfAds::SaveCache(std::string list, std::string eTag, std::string lastModified) {
  if (cacheFolder.empty()) co_return;
  SelfAdsCacheEntry entry;
  entry.Address = ListAddress();
  entry.List = std::move(list);
  entry.ETag = std::move(eTag);
  entry.LastModified = std::move(lastModified);
  entry.SavedAt = Now();
  if (_banner) entry.Banner = _banner->Source;
  if (_feature) entry.Feature = _feature->Source;
  _cached = entry;
  auto error = std::make_shared<std::string>();
  engine::WorkerTask::Work save = [folder = cacheFolder, entry = std::move(entry), error](const std::atomic<bool>&) {
    SelfAdsCache(folder).Save(entry, *error);
  };
  co_await OffMainThread(std::move(save));
  if (!error->empty()) engine::Log::Warning("SelfAds", "cross-promotion cache not written: " + *error);
}

}  // namespace Warden
