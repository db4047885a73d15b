#pragma once
// Hands a sound manager every recording it names.
namespace Warden {
class SoundManager;
}

namespace content {

class SoundBank {
 public:
  SoundBank() = delete;
  /// Sets every recording field of `manager` from the synthesized effects and music.
  static void Equip(Warden::SoundManager& manager);
};

}  // namespace content
