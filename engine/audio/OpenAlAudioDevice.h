#pragma once
// Sound through OpenAL Soft: one AL source per voice, one AL buffer per clip.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace engine {

class OpenAlAudioDevice : public AudioDevice {
 public:
  /// The default output device, or null when none opens. Logs nothing, so it may run on any thread.
  static std::unique_ptr<OpenAlAudioDevice> Open();
  /// The device's own name.
  const std::string& Name() const { return _name; }
  ~OpenAlAudioDevice() override;

  bool Audible() const override { return true; }
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Start(int voice, const AudioClipPtr& clip, float offset, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void Configure(int voice, const VoiceSettings& settings) override;
  void SetListener(const ListenerSettings& settings) override;

 private:
  struct Buffer {
    std::weak_ptr<const AudioClip> Clip;
    unsigned Name;
  };
  OpenAlAudioDevice(void* device, void* context, std::string name)
      : _device(device), _context(context), _name(std::move(name)) {}
  unsigned BufferOf(const AudioClipPtr& clip);
  void DropUnusedBuffers();
  unsigned SourceOf(int voice) const;

  void* _device;   // ALCdevice, kept opaque so no AL header leaks
  void* _context;  // ALCcontext
  std::string _name;
  std::unordered_map<int, unsigned> _sources;
  std::unordered_map<std::uint64_t, Buffer> _buffers;
  int _lastVoice = 0;
  bool _airAbsorption = false;  // the EFX extension is there to damp distant highs
};

}  // namespace engine
