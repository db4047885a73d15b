/*
 * Keeps the current device, the sources and the listeners, and drives them at BeginFrame: adopt a
 * device that finished opening, drop dead sources, advance the rest, then place the listener. A
 * silent device fills the slot from the start and null is refused later, so _device is never null.
 * Holding merges pause and background state, and ApplyHold passes a change of either on to the
 * sources.
 */
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : _engine(engine), _device(std::make_unique<SilentAudioDevice>()) {
  _pauseSubscription = engine.pauseChanged.Subscribe(nullptr, [this](bool background) {
    _backgrounded = background;
    ApplyHold();
  });
}

// The callback captures this, so it must not outlive the system.
AudioSystem::~AudioSystem() { _engine.pauseChanged.Unsubscribe(_pauseSubscription); }

void AudioSystem::OpenDevice() {
  // A call while a device is still opening does nothing; after a failed open _opening is empty
  // again, so a new try is possible.
  if (Audible() || _opening.valid()) return;
  try {
    _opening = std::async(std::launch::async, &OpenAlAudioDevice::Open);
  } catch (const std::system_error&) {
    // No thread to be had: opened here, as the frame waits.
    std::promise<std::unique_ptr<OpenAlAudioDevice>> opened;
    opened.set_value(OpenAlAudioDevice::Open());
    _opening = opened.get_future();
  }
}

void AudioSystem::AdoptOpenedDevice() {
  if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  std::unique_ptr<OpenAlAudioDevice> device = _opening.get();
  if (!device) {
    if (!_reportedSilence) Log::Info("Audio", "no audio device could be opened; playing silently");
    _reportedSilence = true;
    return;
  }
  Log::Info("Audio", fmt::format("playing on \"{}\"", device->Name()));
  UseDevice(std::move(device));
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) return;
  // The sources reach the new device through Device(), so it must be in place before they move.
  _device = std::move(device);
  for (auto& source : _sources)
    if (source) source->MoveToDevice();
  ApplyHold();
}

void AudioSystem::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::SetPaused(bool paused) {
  _paused = paused;
  ApplyHold();
}

void AudioSystem::ApplyHold() {
  for (auto& source : _sources)
    if (source) source->SetHeld(Holding());
}

void AudioSystem::Register(AudioSource* source) { _sources.emplace_back(source); }

void AudioSystem::AddListener(AudioListener* listener) {
  // Removing it first avoids a double entry and moves a listener that is enabled again to the end,
  // where it is heard.
  RemoveListener(listener);
  _listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
  std::erase_if(_listeners, [listener](const Ref<AudioListener>& l) { return !l || l == listener; });
}

void AudioSystem::OnPhase(FramePhase phase) {
  if (phase == FramePhase::BeginFrame) Update();
}

void AudioSystem::Update() {
  AdoptOpenedDevice();
  // The loop below dereferences without a test, so empty refs must go first.
  std::erase_if(_sources, [](const Ref<AudioSource>& s) { return !s; });
  // Real time: sound does not slow down with the game, and a paused game keeps its menu sounds.
  float seconds = Holding() ? 0.0f : _engine.GetTime().UnscaledDeltaTime();
  for (auto& source : _sources) source->Advance(seconds);
  _device->SetListener(CurrentListener());
}

ListenerSettings AudioSystem::CurrentListener() const {
  ListenerSettings settings;
  settings.Gain = _volume;
  // Newest first; with no live listener the default pose at the origin stays, still with the
  // master volume.
  for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
    if (!*it) continue;
    const Transform* t = (*it)->transform();
    settings.Position = t->Position();
    settings.Forward = t->Forward();
    settings.Up = t->Up();
    break;
  }
  return settings;
}

}  // namespace engine
