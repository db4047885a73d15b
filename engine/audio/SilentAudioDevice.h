#pragma once
// The device used when no sound can or should come out (headless runs, tests, no hardware).
#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
 public:
  bool Audible() const override { return false; }
  int CreateVoice() override { return ++_lastVoice; }
  void DestroyVoice(int) override {}
  void Start(int, const AudioClipPtr&, float, bool) override {}
  void Stop(int) override {}
  void SetPaused(int, bool) override {}
  void Configure(int, const VoiceSettings&) override {}
  void SetListener(const ListenerSettings&) override {}

 private:
  int _lastVoice = 0;
};

}  // namespace engine
