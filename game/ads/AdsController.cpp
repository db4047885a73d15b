#include "game/ads/AdsController.h"

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdOverlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "game/ads/SelfAds.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/GameManager.h"

namespace Warden {

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

engine::AdNetwork& AdsController::Network() const { return GetEngine().GetService<engine::AdNetwork>(); }

bool AdsController::IsRewardedAdLoaded() {
  AdsController* ads = Instance.Get();
  if (!ads || !engine::Network::IsReachable()) return false;
  return ads->Network().IsRewardedVideoAvailable();
}

bool AdsController::IsInterstitialAdLoaded() {
  AdsController* ads = Instance.Get();
  if (!ads || !engine::Network::IsReachable()) return false;
  if (ads->Network().IsInterstitialReady()) return true;
  SelfAds* feed = SelfAds::instance.Get();
  return feed && feed->interstialLoaded;
}

void AdsController::ShowRewardedAd(int val) {
  engine::AdNetwork& network = Network();
  if (!network.IsRewardedVideoAvailable()) return;
  comesFrom = val;
  network.ShowRewardedVideo();
}

void AdsController::Awake() {
  if (!Instance)
    Instance = this;
  else
    GetEngine().DontDestroyOnLoad(transform()->Root()->gameObject());
}

void AdsController::Start() {
  if (!engine::Network::IsReachable()) return;
  engine::AdNetwork& network = Network();
  engine::AdOverlay::Ensure(GetEngine());
  network.SetConsent(true);
  network.InitSucceeded.Subscribe(this, [this] { OnInitSucceeded(); });
  // The network logs the failure's reason itself.
  network.InitFailed.Subscribe(this, [this](const std::string&) { OnInitFailed(); });
  // A full-screen ad holds the game before anything else hears of it, and hands it back before
  // a reward is granted or the mission settles its time: those see the game as it was.
  network.RewardedVideoShown.Subscribe(this, [this] { HoldForFullScreenAd(); });
  network.InterstitialShown.Subscribe(this, [this] { HoldForFullScreenAd(); });
  network.RewardedVideoEnded.Subscribe(this, [this] { ReleaseAfterFullScreenAd(); });
  network.RewardedVideoClosed.Subscribe(this, [this] { ReleaseAfterFullScreenAd(); });
  network.InterstitialClosed.Subscribe(this, [this] { ReleaseAfterFullScreenAd(); });
  network.RewardEarned.Subscribe(this, [this](const std::string&) { OnRewardEarned(); });
  network.RewardedVideoClosed.Subscribe(this, [this] { OnRewardedVideoClosed(); });
  // The network starts once per process; a later scene's controller finds it running.
  if (!network.IsInitialized()) network.Init(appKey);
}

void AdsController::HoldForFullScreenAd() {
  if (Instance.Get() != this || _heldForAd) return;
  engine::Time& time = GetEngine().GetTime();
  auto& audio = GetEngine().GetService<engine::AudioSystem>();
  _heldForAd = HeldState{time.TimeScale(), audio.Paused()};
  time.SetTimeScale(0);
  audio.SetPaused(true);
}

void AdsController::ReleaseAfterFullScreenAd() {
  if (!_heldForAd) return;
  GetEngine().GetTime().SetTimeScale(_heldForAd->timeScale);
  GetEngine().GetService<engine::AudioSystem>().SetPaused(_heldForAd->audioPaused);
  _heldForAd.reset();
}

void AdsController::OnDestroy() {
  // Leaving with an ad up must not leave the next scene frozen and silent.
  ReleaseAfterFullScreenAd();
}

void AdsController::OnInitSucceeded() {
  engine::AdNetwork& network = Network();
  // Success is news, not a fault: an error line here would tell a player something broke.
  engine::Log::Info("AdsController", std::string("isInitOnSuccess ") + TrueFalse(network.IsInitialized()));
  network.SetDebugLogging(true);
  network.LoadBanner(bannerPlacementId, BannerSize, engine::AdBannerPosition::Top);
  network.DisplayBanner(bannerPlacementId);
}

void AdsController::OnInitFailed() {
  engine::Log::Error("AdsController", std::string("isInitOnError ") + TrueFalse(Network().IsInitialized()));
}

void AdsController::OnRewardEarned() {
  // Every controller hears the network; the one in charge asked for the video and grants it.
  if (Instance.Get() != this) return;
  switch (comesFrom) {
    case 3:
      if (auto* mission = GetEngine().FindObjectOfType<GameManager>()) mission->OnAmmoRefilled();
      break;
    case 2:
      if (auto* mission = GetEngine().FindObjectOfType<GameManager>()) mission->DoubleRewardCallBack();
      break;
    case 1:
      GrantFreeCoins();
      break;
    default:
      break;
  }
}

void AdsController::OnRewardedVideoClosed() {
  // A mission video, paid or skipped, hands time back to what the player sees.
  if (Instance.Get() != this || (comesFrom != 2 && comesFrom != 3)) return;
  if (auto* mission = GetEngine().FindObjectOfType<GameManager>()) mission->OnRewardedVideoClosed();
}

void AdsController::GrantFreeCoins() {
  int amount = 300;
  int step = 3;
  if (freeCoinsAdCounter <= 3) {
    ++freeCoinsAdCounter;
    amount = freeCoinsAdCounter * 100;
    step = freeCoinsAdCounter;
  }
  if (auto* topBar = GetEngine().FindObjectOfType<TopBarManager>()) topBar->GrantFreeCoinsByAd(amount, step);
}

}  // namespace Warden
