#pragma once
// The engine's audio: picks the device, advances every source once per frame (real time, so
// a paused game still plays its menu sounds), places the listener, and holds the global volume
// and pause.
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;
class OpenAlAudioDevice;

class AudioSystem : public Service {
 public:
  /// Starts on the silent device; OpenDevice brings real sound.
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  /// At BeginFrame: advances every source by the real frame time and places the listener.
  void OnPhase(FramePhase phase) override;

  /// Starts opening the default OpenAL device on a worker thread, so no frame waits for it; from
  /// the first frame after it opened, sources play there, carrying on where they stand. Without
  /// one, logs one info line and stays silent.
  void OpenDevice();
  /// Plays through `device` from now on (tests hand in recording doubles); sources carry on there.
  void UseDevice(std::unique_ptr<AudioDevice> device);
  /// Whether sound really comes out.
  bool Audible() const { return _device->Audible(); }
  AudioDevice& Device() { return *_device; }

  /// Master volume 0..1 (clamped), applied over every source.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// Global pause: every source holds, play time stands still.
  bool Paused() const { return _paused; }
  void SetPaused(bool paused);

  /// Whether voices are held now: global pause, or the application is in the background.
  bool Holding() const { return _paused || _backgrounded; }
  /// Source use: joins the per-frame update.
  void Register(AudioSource* source);
  /// Listener use: `listener` becomes the ears.
  void AddListener(AudioListener* listener);
  /// Listener use: `listener` stops being heard; the one enabled before it takes over.
  void RemoveListener(AudioListener* listener);

 private:
  void ApplyHold();
  /// Plays through the device OpenDevice opened, once it is open.
  void AdoptOpenedDevice();
  void Update();
  ListenerSettings CurrentListener() const;

  Engine& _engine;
  std::unique_ptr<AudioDevice> _device;
  std::vector<Ref<AudioSource>> _sources;
  std::vector<Ref<AudioListener>> _listeners;  // last is heard
  float _volume = 1;
  bool _paused = false;
  bool _backgrounded = false;
  bool _reportedSilence = false;
  std::future<std::unique_ptr<OpenAlAudioDevice>> _opening;
  std::uint64_t _pauseSubscription = 0;
};

}  // namespace engine
