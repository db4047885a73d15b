#pragma once
// How loud each kind of sound is heard, set on purpose: weapons and impacts lead, voices and
// vehicles sit under them, the interface below those, music and quick repeated ticks underneath.
namespace content {

enum class SoundCategory { Weapons, Impacts, Voice, Vehicles, Interface, Foley, Ticks, Music };

/// Where one clip sits: its category and the volume it is played at (the sound manager's table
/// or its audio source's), which its render makes up for.
struct SoundLevel {
  SoundCategory category = SoundCategory::Interface;
  float playVolume = 1;
};

class SoundLevels {
 public:
  SoundLevels() = delete;
  /// The Loudness level (dB) a sound of `category` is heard at.
  static float Heard(SoundCategory category);
  /// The Loudness level a clip is rendered to, so that at its play volume it is heard at its
  /// category's level.
  static float Rendered(SoundLevel level);
  static const char* Name(SoundCategory category);
};

}  // namespace content
