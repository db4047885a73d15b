#pragma once
// Hands a sound manager every recording it names.
namespace engine {
class Engine;
}
namespace Warden {
class SoundManager;
}

namespace content {

class SoundBank {
 public:
  SoundBank() = delete;
  /// Sets every recording field of `manager` from the synthesized effects and music.
  static void Equip(Warden::SoundManager& manager);
  /// A "SoundManager" object with its effect and music sources, equipped; every scene has one.
  static Warden::SoundManager& Place(engine::Engine& e);
};

}  // namespace content
