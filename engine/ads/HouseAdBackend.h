#pragma once
// The house backend: stands in for a mediation SDK and serves our own ads. Videos and
// interstitials fill a few seconds after initialisation and after each play; the engine draws
// its banners and full-screen ads (AdOverlay). Offline means forced offline (seen at once) or no
// network interface (looked at once a second).
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdBackend.h"

namespace engine {

class AdNetwork;

class HouseAdBackend : public AdBackend {
 public:
  explicit HouseAdBackend(AdNetwork& network);

  void Configure(const AdNetworkSettings& settings) override { _settings = settings; }
  void SetConsent(bool personalised) override;
  /// The outcome is reported in the next frame; an empty key or an offline device fails it.
  /// Ignored (with a warning) once initialised or pending.
  void Init(const std::string& appKey) override;
  bool IsInitialized() const override { return _initialized; }

  /// False (with a warning) before initialisation or while offline. Loading a placement again
  /// replaces its size and position and keeps it hidden.
  bool LoadBanner(const std::string& placement, AdBannerSize size, AdBannerPosition position) override;
  /// A placement not loaded is a warning.
  void DisplayBanner(const std::string& placement) override;
  /// Unknown placements are ignored.
  void HideBanner(const std::string& placement) override;
  const std::vector<AdBanner>& Banners() const override { return _banners; }

  /// Never while offline or while an ad plays.
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  /// Never while offline or while an ad plays.
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  const AdPlayback* Playback() const override { return _playback ? &*_playback : nullptr; }
  void ClosePlayback() override;
  void ClickPlayback() override;

  /// Advances initialisation, readiness and playback.
  void Advance(float seconds) override;

 private:
  // One kind of full-screen ad that fills after a delay and again after each play.
  struct Inventory {
    bool Loaded = false;
    float ReadyIn = 0;  // unscaled seconds until Loaded
  };

  /// Reachability as of this frame's probe; forced offline and online are seen at once.
  bool IsOnline() const;
  void FinishInit();
  void Refill(Inventory& inventory, float seconds);
  void EndPlayback(bool completed);
  void ReportAvailability();
  AdBanner* FindBanner(const std::string& placement);
  void Debug(const std::string& message) const;

  AdNetwork& _network;
  AdNetworkSettings _settings;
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
