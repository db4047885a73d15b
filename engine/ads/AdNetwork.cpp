/*
 * Keeps one ad backend behind a stable front, so callers hold on to the network while the backend
 * can be exchanged. Configure picks the backend by name, from the house one or the registered
 * factories. Reports from other threads wait in a mutex-guarded queue, which is emptied at the
 * start of each frame before the backend advances.
 */
#include "engine/ads/AdNetwork.h"

#include <fmt/format.h>

#include <map>

#include "engine/ads/HouseAdBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::map<std::string, AdNetwork::BackendFactory>& Factories() {
  static std::map<std::string, AdNetwork::BackendFactory> factories;
  return factories;
}

std::unique_ptr<AdBackend> MakeBackend(const std::string& name, AdNetwork& network) {
  // Checked before the registry, so a factory registered under the house name is never used.
  if (name == AdNetwork::HouseBackend) return std::make_unique<HouseAdBackend>(network);
  auto it = Factories().find(name);
  // Null means failure to Configure, whether the name is unknown or its factory returned null.
  return it == Factories().end() ? nullptr : it->second(network);
}

}  // namespace

void AdNetwork::RegisterBackend(const std::string& name, BackendFactory factory) {
  Factories()[name] = std::move(factory);
}

bool AdNetwork::HasBackend(const std::string& name) { return name == HouseBackend || Factories().contains(name); }

AdNetwork::AdNetwork(Engine& engine) : _engine(engine), _backend(std::make_unique<HouseAdBackend>(*this)) {
  // Done in the body, when the thread id, mutex and queue, which are declared after _backend,
  // already exist for any report.
  _backend->Configure(_settings);
}

AdNetwork::~AdNetwork() {
  // The backend goes first: it may still report while it stops.
  _backend.reset();
}

void AdNetwork::Configure(const AdNetworkSettings& settings) {
  if (settings.Backend != _backendName) {
    // Made before the old backend is released, so a failure leaves a working one in place.
    std::unique_ptr<AdBackend> made = MakeBackend(settings.Backend, *this);
    if (!made) {
      Log::Error("Ads", fmt::format("ad network backend \"{}\" is not known; \"{}\" stays in use", settings.Backend,
                                    _backendName));
      _settings = settings;
      // The other new values still apply; only the name is put back, so Settings() agrees with the
      // backend that is running.
      _settings.Backend = _backendName;
      _backend->Configure(_settings);
      return;
    }
    _backend = std::move(made);
    _backendName = settings.Backend;
    _settings = settings;
    _backend->Configure(_settings);
    // Consent already given holds for the new backend too.
    if (_consent) _backend->SetConsent(true);
    return;
  }
  _settings = settings;
  _backend->Configure(_settings);
}

void AdNetwork::SetFill(bool fill) {
  _settings.VideosFill = fill;
  _backend->Configure(_settings);
}

void AdNetwork::SetConsent(bool personalised) {
  _consent = personalised;
  _backend->SetConsent(personalised);
}

// The pointer leads into the backend's own list, so look it up again rather than keeping it across
// frames.
const AdBanner* AdNetwork::Banner(const std::string& placement) const {
  for (const AdBanner& banner : Banners())
    if (banner.Placement == placement) return &banner;
  return nullptr;
}

// The main thread is the one that constructed this network. On it, listeners run inside this call,
// before the backend's reporting call returns.
void AdNetwork::Post(std::function<void()> raise) {
  if (std::this_thread::get_id() == _mainThread) {
    raise();
    return;
  }
  std::lock_guard lock(_reportedMutex);
  _reported.push_back(std::move(raise));
}

void AdNetwork::RaiseReported() {
  std::vector<std::function<void()>> reported;
  {
    std::lock_guard lock(_reportedMutex);
    // Swapped out so that listeners run without the lock: another thread can report meanwhile, and
    // its report waits for the next frame.
    reported.swap(_reported);
  }
  for (auto& raise : reported) raise();
}

void AdNetwork::OnPhase(FramePhase phase) {
  if (phase != FramePhase::BeginFrame) return;
  RaiseReported();
  // Unscaled time keeps ad timers running while the game's time scale is zero.
  _backend->Advance(_engine.GetTime().UnscaledDeltaTime());
}

}  // namespace engine
