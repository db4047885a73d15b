#include "engine/ads/AdNetwork.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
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

AdNetwork::AdNetwork(Engine& engine) : _engine(engine), _interfaceUp(Network::HasActiveInterface()) {}

bool AdNetwork::IsOnline() const { return !Network::IsForcedOffline() && (Network::IsForcedOnline() || _interfaceUp); }

void AdNetwork::Configure(const AdNetworkSettings& settings) { _settings = settings; }

void AdNetwork::SetConsent(bool personalised) {
  _consent = personalised;
  Debug(fmt::format("consent for personalised ads: {}", personalised));
}

void AdNetwork::Init(const std::string& appKey) {
  if (_initialized || _pendingInit) {
    Log::Warning("Ads", "ad network initialisation ignored: it is already initialised or under way");
    return;
  }
  if (appKey.empty())
    _pendingInit = "ad network initialisation failed: the application key is empty";
  else if (!IsOnline())
    _pendingInit = "ad network initialisation failed: the network is offline";
  else
    _pendingInit = std::string();
}

void AdNetwork::OnPhase(FramePhase phase) {
  if (phase == FramePhase::BeginFrame) Advance(_engine.GetTime().UnscaledDeltaTime());
}

void AdNetwork::Advance(float seconds) {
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

void AdNetwork::FinishInit() {
  std::string failure = std::move(*_pendingInit);
  _pendingInit.reset();
  if (!failure.empty()) {
    Log::Error("Ads", failure);
    InitFailed.Raise(failure);
    return;
  }
  _initialized = true;
  _video = {false, _settings.ReadyDelaySeconds};
  _interstitial = {false, _settings.ReadyDelaySeconds};
  Debug("initialised");
  InitSucceeded.Raise();
}

void AdNetwork::Refill(Inventory& inventory, float seconds) {
  // Nothing loads while the screen is taken by an ad.
  if (!_settings.VideosFill || inventory.Loaded || _playback) return;
  inventory.ReadyIn -= seconds;
  if (inventory.ReadyIn > 0) return;
  inventory.Loaded = true;
  Debug(&inventory == &_video ? "rewarded video loaded" : "interstitial loaded");
}

bool AdNetwork::LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position) {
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

void AdNetwork::DisplayBanner(const std::string& placement) {
  AdBanner* banner = FindBanner(placement);
  if (banner == nullptr) {
    Log::Warning("Ads", fmt::format("banner \"{}\" not displayed: it was not loaded", placement));
    return;
  }
  banner->Visible = true;
  Debug(fmt::format("banner \"{}\" displayed", placement));
}

void AdNetwork::HideBanner(const std::string& placement) {
  if (AdBanner* banner = FindBanner(placement)) banner->Visible = false;
}

const AdBanner* AdNetwork::Banner(const std::string& placement) const {
  for (const AdBanner& banner : _banners)
    if (banner.Placement == placement) return &banner;
  return nullptr;
}

AdBanner* AdNetwork::FindBanner(const std::string& placement) {
  return const_cast<AdBanner*>(static_cast<const AdNetwork*>(this)->Banner(placement));
}

bool AdNetwork::IsRewardedVideoAvailable() const {
  return _initialized && _settings.VideosFill && _video.Loaded && !_playback && IsOnline();
}

bool AdNetwork::IsInterstitialReady() const {
  return _initialized && _settings.VideosFill && _interstitial.Loaded && !_playback && IsOnline();
}

void AdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    Debug("rewarded video show failed");
    RewardedVideoShowFailed.Raise("no rewarded video is ready");
    return;
  }
  _video.Loaded = false;
  _playback = AdPlayback{AdKind::RewardedVideo, _settings.RewardedPlacement, kVideoHeadline, _settings.VideoSeconds};
  Debug("rewarded video shown");
  RewardedVideoShown.Raise();
  RewardedVideoStarted.Raise();
  ReportAvailability();
}

void AdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    Debug("interstitial show failed");
    InterstitialShowFailed.Raise("no interstitial is ready");
    return;
  }
  _interstitial.Loaded = false;
  _playback = AdPlayback{AdKind::Interstitial, "DefaultInterstitial", kInterstitialHeadline, _settings.VideoSeconds};
  Debug("interstitial shown");
  InterstitialShown.Raise();
  ReportAvailability();
}

void AdNetwork::ClosePlayback() {
  if (_playback) EndPlayback(false);
}

void AdNetwork::ClickPlayback() {
  if (!_playback) return;
  Debug("ad clicked");
  if (_playback->Kind == AdKind::RewardedVideo)
    RewardedVideoClicked.Raise();
  else
    InterstitialClicked.Raise();
}

void AdNetwork::EndPlayback(bool completed) {
  // Cleared before anyone hears of it, so a handler may show the next ad at once.
  AdPlayback ended = std::move(*_playback);
  _playback.reset();
  if (ended.Kind == AdKind::Interstitial) {
    _interstitial.ReadyIn = _settings.ReadyDelaySeconds;
    Debug("interstitial closed");
    InterstitialClosed.Raise();
    return;
  }
  _video.ReadyIn = _settings.ReadyDelaySeconds;
  if (completed) {
    Debug("rewarded video completed");
    RewardedVideoEnded.Raise();
    RewardEarned.Raise(ended.Placement);
  }
  Debug("rewarded video closed");
  RewardedVideoClosed.Raise();
}

void AdNetwork::ReportAvailability() {
  bool available = IsRewardedVideoAvailable();
  if (available == _reportedAvailable) return;
  _reportedAvailable = available;
  Debug(fmt::format("rewarded video available: {}", available));
  RewardedVideoAvailabilityChanged.Raise(available);
}

void AdNetwork::Debug(const std::string& message) const {
  if (_debugLogging) Log::Info("Ads", message);
}

}  // namespace engine
