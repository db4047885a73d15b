/*
 * Plays voices through OpenAL. Open makes the context current, which the later AL calls rely on,
 * and the object then owns device, context, sources and buffers until it is destroyed. Callers
 * hold plain voice ids that are looked up on each call, so an unknown or destroyed id does
 * nothing. Start uploads a clip's samples when it has no buffer for them yet and reuses the buffer
 * afterwards. Configure and SetListener both mirror z to turn the engine's axes into AL's.
 */
#include "engine/audio/OpenAlAudioDevice.h"

#include <al.h>
#include <alc.h>
#include <efx.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

ALCdevice* AsDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* AsContext(void* p) { return static_cast<ALCcontext*>(p); }

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  // A half-finished opening is undone by hand, because no object exists yet whose destructor would
  // do it.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // Inverse distance, clamped: full volume inside the minimum distance, no quieter past the maximum.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  std::unique_ptr<OpenAlAudioDevice> opened(new OpenAlAudioDevice(device, context, name ? name : "?"));
  opened->_airAbsorption = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
  return opened;
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
  // Sources go before buffers, since AL refuses to delete a buffer still attached to a source. The
  // context must stop being current before it is destroyed, and the device closes last.
  for (auto& [voice, source] : _sources) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (auto& [id, buffer] : _buffers) alDeleteBuffers(1, &buffer.Name);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(AsContext(_context));
  alcCloseDevice(AsDevice(_device));
}

int OpenAlAudioDevice::CreateVoice() {
  ALuint source = 0;
  // Clears an error left by an earlier call, so the check below speaks for alGenSources alone.
  alGetError();
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio", fmt::format("no OpenAL source left for a new voice ({} in use)", _sources.size()));
    return 0;
  }
  // Ids start at 1, leaving 0 to mean failure, and count upwards, so an id kept after DestroyVoice
  // does not reach a newer voice.
  _sources[++_lastVoice] = source;
  return _lastVoice;
}

void OpenAlAudioDevice::DestroyVoice(int voice) {
  auto it = _sources.find(voice);
  if (it == _sources.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  _sources.erase(it);
}

unsigned OpenAlAudioDevice::SourceOf(int voice) const {
  auto it = _sources.find(voice);
  return it == _sources.end() ? 0 : it->second;
}

unsigned OpenAlAudioDevice::BufferOf(const AudioClipPtr& clip) {
  // Keyed by clip id, so voices playing the same clip share one buffer. A miss is also the moment
  // when buffers of vanished clips are freed. The clip must not be null, which Start checks first.
  auto it = _buffers.find(clip->Id());
  if (it != _buffers.end()) return it->second.Name;
  DropUnusedBuffers();
  std::vector<ALshort> pcm(clip->Samples().size());
  std::transform(clip->Samples().begin(), clip->Samples().end(), pcm.begin(),
                 [](float s) { return static_cast<ALshort>(s * 32767.0f); });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->Frequency());
  _buffers[clip->Id()] = Buffer{clip, buffer};
  return buffer;
}

void OpenAlAudioDevice::DropUnusedBuffers() {
  // A clip nobody holds can no longer be on a playing voice: Stop detaches buffers.
  std::erase_if(_buffers, [](auto& entry) {
    if (!entry.second.Clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.Name);
    return true;
  });
}

void OpenAlAudioDevice::Start(int voice, const AudioClipPtr& clip, float offset, bool loop) {
  ALuint source = SourceOf(voice);
  if (!source || !clip) return;
  // AL rejects a new buffer on a playing or paused source, hence the stop. The offset is set after
  // the buffer it applies to and takes effect when play begins.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(source, AL_SEC_OFFSET, offset);
  alSourcePlay(source);
}

void OpenAlAudioDevice::Stop(int voice) {
  ALuint source = SourceOf(voice);
  if (!source) return;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
}

void OpenAlAudioDevice::SetPaused(int voice, bool paused) {
  ALuint source = SourceOf(voice);
  if (!source) return;
  // The state matters because alSourcePlay restarts a source that is already playing, and would
  // start a finished clip again.
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(source);
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
}

void OpenAlAudioDevice::Configure(int voice, const VoiceSettings& settings) {
  ALuint source = SourceOf(voice);
  if (!source) return;
  alSourcef(source, AL_GAIN, settings.Gain);
  // AL refuses a pitch of 0; a near-stop sounds the same.
  alSourcef(source, AL_PITCH, std::max(settings.Pitch, 0.001f));
  // No blend in AL: mostly-flat voices follow the listener, the rest sit in the world.
  bool flat = settings.SpatialBlend < 0.5f;
  alSourcei(source, AL_SOURCE_RELATIVE, flat ? AL_TRUE : AL_FALSE);
  // With a relative source, 0 is the listener's own position, so a flat voice keeps its level
  // wherever the listener goes.
  Vector3 p = flat ? Vector3(0) : settings.Position;
  // Our +Z is forward; AL looks down −Z.
  alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, settings.MinDistance);
  alSourcef(source, AL_MAX_DISTANCE, settings.MaxDistance);
  if (_airAbsorption) alSourcef(source, AL_AIR_ABSORPTION_FACTOR, flat ? 0.0f : settings.AirAbsorption);
}

void OpenAlAudioDevice::SetListener(const ListenerSettings& settings) {
  alListener3f(AL_POSITION, settings.Position.x, settings.Position.y, -settings.Position.z);
  // Forward, then up, as AL expects. Both are mirrored like the positions in Configure; otherwise
  // a sound in front would be heard from behind.
  ALfloat orientation[6] = {settings.Forward.x, settings.Forward.y, -settings.Forward.z,
                            settings.Up.x,      settings.Up.y,      -settings.Up.z};
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, settings.Gain);
}

}  // namespace engine
