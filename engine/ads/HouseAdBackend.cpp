/*
 * Serves rewarded videos, interstitials and banners from local state and reports outcomes to the
 * ad network through Notify. Advance is the clock: it refreshes reachability, settles a pending
 * initialisation, counts down the two inventories, moves the current ad on and finally reports
 * rewarded availability. The show methods consume a loaded inventory and fill the playback slot;
 * EndPlayback empties that slot and restarts the countdown, whether the ad ran out or was closed
 * early. No ad fills or shows until Init has been called and a later Advance has accepted it.
 */
#include "engine/ads/HouseAdBackend.h"

#include <fmt/format.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"

namespace engine {
namespace {

constexpr const char* kVideoHeadline = "Corvid Games: new missions every week";
constexpr const char* kInterstitialHeadline = "Corvid Games: play our other games";
// Looking at the interfaces costs tens of microseconds: too much for every readiness query of
// every frame, so it is refreshed this often (unscaled seconds).
constexpr float kInterfaceProbeSeconds = 1.0f;

}  // namespace

HouseAdBackend::HouseAdBackend(AdNetwork& network) : _network(network), _interfaceUp(Network::HasActiveInterface()) {}

// Forced offline wins over forced online, and both win over the probed interface, which can be
// about a second old.
bool HouseAdBackend::IsOnline() const {
  return !Network::IsForcedOffline() && (Network::IsForcedOnline() || _interfaceUp);
}

void HouseAdBackend::SetConsent(bool personalised) {
  Debug(fmt::format("consent for personalised ads: {}", personalised));
}

void HouseAdBackend::Init(const std::string& appKey) {
  if (_initialized || _pendingInit) {
    Log::Warning("Ads", "ad network initialisation ignored: it is already initialised or under way");
    return;
  }
  // The verdict is taken from the key and connection at this moment; losing the connection before
  // the next Advance does not change it.
  if (appKey.empty())
    _pendingInit = "ad network initialisation failed: the application key is empty";
  else if (!IsOnline())
    _pendingInit = "ad network initialisation failed: the network is offline";
  else
    _pendingInit = std::string();
}

// Initialisation comes before the refills, so the frame that completes it already counts towards
// the first fill. Refills come before playback, so the countdown restarted by an ad that ends here
// first moves in the next Advance.
void HouseAdBackend::Advance(float seconds) {
  _sinceInterfaceProbe += seconds;
  if (_sinceInterfaceProbe >= kInterfaceProbeSeconds) {
    _sinceInterfaceProbe = 0;
    _interfaceUp = Network::HasActiveInterface();
  }
  if (_pendingInit) FinishInit();
  if (_initialized) {
    Refill(_video, seconds);
    Refill(_interstitial, seconds);
  }
  if (_playback) {
    _playback->Elapsed += seconds;
    if (_playback->IsFinished()) EndPlayback(true);
  }
  ReportAvailability();
}

// Emptying the pending slot before notifying lets a failure handler call Init again without being
// turned away as already under way.
void HouseAdBackend::FinishInit() {
  std::string failure = std::move(*_pendingInit);
  _pendingInit.reset();
  if (!failure.empty()) {
    Log::Error("Ads", failure);
    _network.Notify(_network.InitFailed, failure);
    return;
  }
  _initialized = true;
  _video = {false, _settings.ReadyDelaySeconds};
  _interstitial = {false, _settings.ReadyDelaySeconds};
  Debug("initialised");
  _network.Notify(_network.InitSucceeded);
}

void HouseAdBackend::Refill(Inventory& inventory, float seconds) {
  // Nothing loads while the screen is taken by an ad.
  if (!_settings.VideosFill || inventory.Loaded || _playback) return;
  // A ReadyIn of 0.05 less a 0.1 second frame gives -0.05, which loads; a delay of 0 loads on the
  // first refill.
  inventory.ReadyIn -= seconds;
  if (inventory.ReadyIn > 0) return;
  inventory.Loaded = true;
  Debug(&inventory == &_video ? "rewarded video loaded" : "interstitial loaded");
}

bool HouseAdBackend::LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position) {
  std::string refusal = !_initialized ? "the network is not initialised" : !IsOnline() ? "the network is offline" : "";
  if (!refusal.empty()) {
    Log::Warning("Ads", fmt::format("banner \"{}\" not loaded: {}", placement, refusal));
    return false;
  }
  AdBanner* banner = FindBanner(placement);
  if (banner == nullptr) banner = &_banners.emplace_back();
  *banner = AdBanner{};
  banner->Placement = placement;
  banner->Size = size;
  banner->Position = position;
  Debug(fmt::format("banner \"{}\" loaded", placement));
  return true;
}

void HouseAdBackend::DisplayBanner(const std::string& placement) {
  AdBanner* banner = FindBanner(placement);
  if (banner == nullptr) {
    Log::Warning("Ads", fmt::format("banner \"{}\" not displayed: it was not loaded", placement));
    return;
  }
  banner->Visible = true;
  Debug(fmt::format("banner \"{}\" displayed", placement));
}

void HouseAdBackend::HideBanner(const std::string& placement) {
  if (AdBanner* banner = FindBanner(placement)) banner->Visible = false;
}

AdBanner* HouseAdBackend::FindBanner(const std::string& placement) {
  for (AdBanner& banner : _banners)
    if (banner.Placement == placement) return &banner;
  return nullptr;
}

bool HouseAdBackend::IsRewardedVideoAvailable() const {
  return _initialized && _settings.VideosFill && _video.Loaded && !_playback && IsOnline();
}

bool HouseAdBackend::IsInterstitialReady() const {
  return _initialized && _settings.VideosFill && _interstitial.Loaded && !_playback && IsOnline();
}

void HouseAdBackend::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    Debug("rewarded video show failed");
    _network.Notify(_network.RewardedVideoShowFailed, "no rewarded video is ready");
    return;
  }
  // Consumed before the notices, so a handler that asks for another video while this one is on
  // screen gets the show-failed answer.
  _video.Loaded = false;
  _playback = AdPlayback{AdKind::RewardedVideo, _settings.RewardedPlacement, kVideoHeadline, _settings.VideoSeconds};
  Debug("rewarded video shown");
  _network.Notify(_network.RewardedVideoShown);
  _network.Notify(_network.RewardedVideoStarted);
  ReportAvailability();
}

void HouseAdBackend::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    Debug("interstitial show failed");
    _network.Notify(_network.InterstitialShowFailed, "no interstitial is ready");
    return;
  }
  _interstitial.Loaded = false;
  _playback = AdPlayback{AdKind::Interstitial, "DefaultInterstitial", kInterstitialHeadline, _settings.VideoSeconds};
  Debug("interstitial shown");
  _network.Notify(_network.InterstitialShown);
  ReportAvailability();
}

// On an early close a rewarded video gives no reward, while an interstitial ends the same way as
// when it runs out.
void HouseAdBackend::ClosePlayback() {
  if (_playback) EndPlayback(false);
}

void HouseAdBackend::ClickPlayback() {
  if (!_playback) return;
  Debug("ad clicked");
  if (_playback->Kind == AdKind::RewardedVideo)
    _network.Notify(_network.RewardedVideoClicked);
  else
    _network.Notify(_network.InterstitialClicked);
}

// Needs an ad in the slot; both callers check that. A completed video sends ended, reward and
// closed in that order, a video closed early sends closed alone.
void HouseAdBackend::EndPlayback(bool completed) {
  // Cleared before anyone hears of it, so a handler may show the next ad at once.
  AdPlayback ended = std::move(*_playback);
  _playback.reset();
  if (ended.Kind == AdKind::Interstitial) {
    _interstitial.ReadyIn = _settings.ReadyDelaySeconds;
    Debug("interstitial closed");
    _network.Notify(_network.InterstitialClosed);
    return;
  }
  _video.ReadyIn = _settings.ReadyDelaySeconds;
  // The placement comes from the moved-out copy, because a handler of the ended notice may already
  // have put another ad in the slot.
  if (completed) {
    Debug("rewarded video completed");
    _network.Notify(_network.RewardedVideoEnded);
    _network.Notify(_network.RewardEarned, ended.Placement);
  }
  Debug("rewarded video closed");
  _network.Notify(_network.RewardedVideoClosed);
}

void HouseAdBackend::ReportAvailability() {
  bool available = IsRewardedVideoAvailable();
  if (available == _reportedAvailable) return;
  // Stored before notifying, so a handler that shows the video and comes back here compares
  // against the new value.
  _reportedAvailable = available;
  Debug(fmt::format("rewarded video available: {}", available));
  _network.Notify(_network.RewardedVideoAvailabilityChanged, available);
}

void HouseAdBackend::Debug(const std::string& message) const {
  if (_network.IsDebugLogging()) Log::Info("Ads", message);
}

}  // namespace engine
