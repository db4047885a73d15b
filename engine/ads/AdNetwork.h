#pragma once
// The ad network: a stand-in for a mediation SDK that serves house ads. One per engine
// (GetService<AdNetwork>()), run on the engine's unscaled clock; every notification is raised on
// the main thread during a frame. Offline means forced offline (seen at once) or no network
// interface (looked at once a second).
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdBanner.h"
#include "engine/ads/AdNetworkSettings.h"
#include "engine/ads/AdPlayback.h"
#include "engine/core/Notification.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;

class AdNetwork : public Service {
 public:
  /// Made by Engine::GetService; reads the engine's clock.
  explicit AdNetwork(Engine& engine);

  /// Replaces the deployment settings; the fill switch and timings apply from the next frame.
  void Configure(const AdNetworkSettings& settings);
  /// The settings in use.
  const AdNetworkSettings& Settings() const { return _settings; }
  /// Whether videos and interstitials ever become ready (tests and no-fill deployments).
  void SetFill(bool fill) { _settings.VideosFill = fill; }

  /// Consent for personalised ads.
  void SetConsent(bool personalised);
  /// Whether consent for personalised ads was given.
  bool HasConsent() const { return _consent; }
  /// Starts initialisation; the outcome is raised in the next frame. An empty key or an offline
  /// device fails it with a message. Ignored (with a warning) once initialised or pending.
  void Init(const std::string& appKey);
  /// Whether initialisation has succeeded.
  bool IsInitialized() const { return _initialized; }
  /// When on, every ad event is written to the log (info, tag "Ads").
  void SetDebugLogging(bool on) { _debugLogging = on; }
  /// Whether debug logging is on.
  bool IsDebugLogging() const { return _debugLogging; }

  /// Loads the house banner for `placement`; false (with a warning) before initialisation or while
  /// offline. Loading a placement again replaces its size and position and keeps it hidden.
  bool LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position);
  /// Puts a loaded banner on screen; a placement not loaded is a warning.
  void DisplayBanner(const std::string& placement);
  /// Takes the banner of `placement` off screen; unknown placements are ignored.
  void HideBanner(const std::string& placement);
  /// The banner of `placement`, or null when none was loaded.
  const AdBanner* Banner(const std::string& placement) const;
  /// Every loaded banner, for the renderer.
  const std::vector<AdBanner>& Banners() const { return _banners; }

  /// Whether a rewarded video can be played now (never while offline or while an ad plays).
  bool IsRewardedVideoAvailable() const;
  /// Plays the ready video; when none is ready raises RewardedVideoShowFailed instead.
  void ShowRewardedVideo();
  /// Whether an interstitial can be shown now (never while offline or while an ad plays).
  bool IsInterstitialReady() const;
  /// Shows the ready interstitial; when none is ready raises InterstitialShowFailed instead.
  void ShowInterstitial();
  /// The full-screen ad playing now, or null.
  const AdPlayback* Playback() const { return _playback ? &*_playback : nullptr; }
  /// The close control of the playing ad: ends it early; a rewarded video closed so earns nothing.
  void ClosePlayback();
  /// A tap on the playing ad.
  void ClickPlayback();

  /// Advances initialisation, readiness and playback once per frame.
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
  // One kind of full-screen ad that fills after a delay and again after each play.
  struct Inventory {
    bool Loaded = false;
    float ReadyIn = 0;  // unscaled seconds until Loaded
  };

  /// Reachability as of this frame's probe; forced offline and online are seen at once.
  bool IsOnline() const;
  void Advance(float seconds);
  void FinishInit();
  void Refill(Inventory& inventory, float seconds);
  void AdvancePlayback(float seconds);
  void EndPlayback(bool completed);
  void ReportAvailability();
  AdBanner* FindBanner(const std::string& placement);
  void Debug(const std::string& message) const;

  Engine& _engine;
  AdNetworkSettings _settings;
  bool _consent = false;
  bool _debugLogging = false;
  bool _initialized = false;
  // The initialisation waiting for the next frame: empty message on success.
  std::optional<std::string> _pendingInit;
  std::vector<AdBanner> _banners;
  Inventory _video;
  Inventory _interstitial;
  std::optional<AdPlayback> _playback;
  bool _reportedAvailable = false;
  bool _interfaceUp = false;
  float _sinceInterfaceProbe = 0;  // unscaled seconds
};

}  // namespace engine
