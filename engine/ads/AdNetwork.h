#pragma once
// The ad network the game's gateway calls: a front over one backend (see AdBackend.h for the
// seam an adapter plugs into). The backend is named in the deployment settings; the house
// backend, which serves our own ads, is the default. One per engine (GetService<AdNetwork>()),
// advanced on the engine's unscaled clock; every notification is raised on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdBanner.h"
#include "engine/ads/AdNetworkSettings.h"
#include "engine/ads/AdPlayback.h"
#include "engine/core/Notification.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;

class AdNetwork : public Service {
 public:
  /// Makes a backend that reports through `network`.
  using BackendFactory = std::function<std::unique_ptr<AdBackend>(AdNetwork& network)>;
  /// Name of the house backend, always available.
  static constexpr const char* HouseBackend = "house";

  /// Makes `name` available to deployment settings (replacing one of that name). Main thread,
  /// before the settings are applied; the house backend needs no registration.
  static void RegisterBackend(const std::string& name, BackendFactory factory);
  /// Whether a backend of that name can be made.
  static bool HasBackend(const std::string& name);

  /// Made by Engine::GetService, with the house backend; reads the engine's clock.
  explicit AdNetwork(Engine& engine);
  ~AdNetwork() override;

  /// Replaces the deployment settings. A backend other than the one in use is made first; an
  /// unknown backend name is an error and leaves the one in use.
  void Configure(const AdNetworkSettings& settings);
  /// The settings in use.
  const AdNetworkSettings& Settings() const { return _settings; }
  /// Name of the backend in use.
  const std::string& BackendName() const { return _backendName; }
  /// Whether videos and interstitials ever become ready (tests and no-fill deployments).
  void SetFill(bool fill);

  /// Consent for personalised ads.
  void SetConsent(bool personalised);
  /// Whether consent for personalised ads was given.
  bool HasConsent() const { return _consent; }
  /// Starts initialisation; the outcome is raised later (the house backend: in the next frame).
  void Init(const std::string& appKey) { _backend->Init(appKey); }
  /// Whether initialisation has succeeded.
  bool IsInitialized() const { return _backend->IsInitialized(); }
  /// When on, every ad event is written to the log (info, tag "Ads").
  void SetDebugLogging(bool on) { _debugLogging = on; }
  /// Whether debug logging is on.
  bool IsDebugLogging() const { return _debugLogging; }

  /// Loads the banner for `placement`; false (with a warning) when the backend cannot.
  bool LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position) {
    return _backend->LoadBanner(placement, size, position);
  }
  /// Puts a loaded banner on screen.
  void DisplayBanner(const std::string& placement) { _backend->DisplayBanner(placement); }
  /// Takes the banner of `placement` off screen.
  void HideBanner(const std::string& placement) { _backend->HideBanner(placement); }
  /// The banner of `placement` the engine draws, or null.
  const AdBanner* Banner(const std::string& placement) const;
  /// Every banner the engine draws, for the renderer.
  const std::vector<AdBanner>& Banners() const { return _backend->Banners(); }

  /// Whether a rewarded video can be played now.
  bool IsRewardedVideoAvailable() const { return _backend->IsRewardedVideoAvailable(); }
  /// Plays the ready video; when none is ready RewardedVideoShowFailed is raised instead.
  void ShowRewardedVideo() { _backend->ShowRewardedVideo(); }
  /// Whether an interstitial can be shown now.
  bool IsInterstitialReady() const { return _backend->IsInterstitialReady(); }
  /// Shows the ready interstitial; when none is ready InterstitialShowFailed is raised instead.
  void ShowInterstitial() { _backend->ShowInterstitial(); }
  /// The full-screen ad the engine draws now, or null.
  const AdPlayback* Playback() const { return _backend->Playback(); }
  /// The close control of the drawn ad: ends it early; a rewarded video closed so earns nothing.
  void ClosePlayback() { _backend->ClosePlayback(); }
  /// A tap on the drawn ad.
  void ClickPlayback() { _backend->ClickPlayback(); }

  /// Raises `notification` with `args` on the main thread: at once when called there, else at
  /// the start of the next frame. Any thread; what backends report through.
  template <class... Args>
  void Notify(Notification<Args...>& notification, std::type_identity_t<Args>... args) {
    Post([&notification, ... values = std::move(args)] { notification.Raise(values...); });
  }

  /// Raises what other threads reported, then advances the backend, once per frame.
  void OnPhase(FramePhase phase) override;

  /// Initialisation succeeded.
  Notification<> InitSucceeded;
  /// Initialisation failed, with the reason.
  Notification<std::string> InitFailed;
  /// A rewarded video became available or stopped being so, with which.
  Notification<bool> RewardedVideoAvailabilityChanged;
  /// A rewarded video took the screen.
  Notification<> RewardedVideoShown;
  /// A rewarded video began playing.
  Notification<> RewardedVideoStarted;
  /// A rewarded video played to its end.
  Notification<> RewardedVideoEnded;
  /// A rewarded video left the screen, completed or not.
  Notification<> RewardedVideoClosed;
  /// The player tapped a rewarded video.
  Notification<> RewardedVideoClicked;
  /// A rewarded video could not be shown, with the reason.
  Notification<std::string> RewardedVideoShowFailed;
  /// Once per completed rewarded video, with the placement's scene name.
  Notification<std::string> RewardEarned;
  /// An interstitial took the screen.
  Notification<> InterstitialShown;
  /// The player tapped an interstitial.
  Notification<> InterstitialClicked;
  /// An interstitial left the screen.
  Notification<> InterstitialClosed;
  /// An interstitial could not be shown, with the reason.
  Notification<std::string> InterstitialShowFailed;

 private:
  void Post(std::function<void()> raise);
  void RaiseReported();

  Engine& _engine;
  AdNetworkSettings _settings;
  bool _consent = false;
  bool _debugLogging = false;
  std::string _backendName = HouseBackend;
  std::unique_ptr<AdBackend> _backend;
  const std::thread::id _mainThread = std::this_thread::get_id();
  std::mutex _reportedMutex;
  std::vector<std::function<void()>> _reported;
};

}  // namespace engine
