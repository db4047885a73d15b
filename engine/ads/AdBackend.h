#pragma once
// The seam between the game's ad gateway and an ad network: AdNetwork is the front the game
// calls, and a backend does the work. The house backend (HouseAdBackend) serves our own ads; an
// adapter for a real mediation SDK is another backend, registered under a name with
// AdNetwork::RegisterBackend and chosen by "adNetwork.backend" in content/data/deployment.json.
//
// Writing an adapter:
// - Every member below is called on the main thread, during a frame; none may block it. Start
//   the SDK's work and return; answer the queries from state the adapter keeps.
// - Report what the SDK tells you by raising the front's notifications through
//   AdNetwork::Notify, from any thread (SDK callbacks often come on threads of their own): the
//   front raises them on the main thread, at once when called there, else at the start of the
//   next frame, in the order they were reported.
// - What each notification means to the game:
//     InitSucceeded / InitFailed(reason)  the outcome of Init, exactly one of them per Init;
//       after success the gateway loads and displays its banner.
//     RewardedVideoAvailabilityChanged(ready)  readiness changed; the game shows its video
//       controls only while IsRewardedVideoAvailable() is true, so keep the two in step.
//     RewardedVideoShown, RewardedVideoStarted  a video took the screen (the game pauses itself
//       and its music until the video ends or closes).
//     RewardedVideoEnded  the video played to its end; followed by RewardEarned.
//     RewardEarned(placement)  exactly once per completed video: the reward is granted on it.
//       Never for a video closed early or one that failed.
//     RewardedVideoClosed  the video left the screen, completed or not (the game resumes).
//     RewardedVideoClicked, InterstitialClicked  the player tapped the ad.
//     RewardedVideoShowFailed(reason), InterstitialShowFailed(reason)  Show... found nothing
//       to show; the game stays as it was.
//     InterstitialShown / InterstitialClosed  a full-screen interstitial took and left the screen.
// - Offline: readiness must answer false and Show... must fail while the device is offline.
#include <string>
#include <vector>

#include "engine/ads/AdBanner.h"
#include "engine/ads/AdNetworkSettings.h"
#include "engine/ads/AdPlayback.h"

namespace engine {

class AdBackend {
 public:
  virtual ~AdBackend() = default;

  /// The deployment settings; called once before any other call, and again when they change.
  virtual void Configure(const AdNetworkSettings& settings) = 0;
  /// Consent for personalised ads.
  virtual void SetConsent(bool personalised) = 0;
  /// Starts initialisation with `appKey`; reports InitSucceeded or InitFailed.
  virtual void Init(const std::string& appKey) = 0;
  /// Whether initialisation has succeeded.
  virtual bool IsInitialized() const = 0;

  /// Loads the banner of `placement`; false when it cannot (not initialised, offline).
  virtual bool LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position) = 0;
  /// Puts a loaded banner on screen.
  virtual void DisplayBanner(const std::string& placement) = 0;
  /// Takes a banner off screen.
  virtual void HideBanner(const std::string& placement) = 0;
  /// Banners the engine must draw itself; empty for an SDK that draws its own.
  virtual const std::vector<AdBanner>& Banners() const;

  /// Whether a rewarded video can be played now.
  virtual bool IsRewardedVideoAvailable() const = 0;
  /// Plays the ready video, or reports RewardedVideoShowFailed.
  virtual void ShowRewardedVideo() = 0;
  /// Whether an interstitial can be shown now.
  virtual bool IsInterstitialReady() const = 0;
  /// Shows the ready interstitial, or reports InterstitialShowFailed.
  virtual void ShowInterstitial() = 0;
  /// A full-screen ad the engine must draw itself (null for an SDK that draws its own), and the
  /// close control and tap of that drawing.
  virtual const AdPlayback* Playback() const { return nullptr; }
  virtual void ClosePlayback() {}
  virtual void ClickPlayback() {}

  /// Once per frame with the real time since the last one (seconds).
  virtual void Advance(float /*seconds*/) {}
};

}  // namespace engine
