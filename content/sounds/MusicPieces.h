#pragma once
// The synthesized music: a piece per map and for the menu, loading, shops and result panels, each
// a minute or more of a melody over A and B sections that return varied, with fills between; and
// the victory and defeat stings. One clip per piece and process, shared; its samples are made the
// first time it plays where sound comes out.
#include "engine/audio/AudioClip.h"

namespace content {

class MusicPieces {
 public:
  MusicPieces() = delete;
  /// Makes every piece below (deferred), so the sound catalogue lists them all.
  static void All();
  static engine::AudioClipPtr LandingScreen();
  static engine::AudioClipPtr City();
  static engine::AudioClipPtr Desert();
  static engine::AudioClipPtr Dockyard();
  static engine::AudioClipPtr Mountain();
  static engine::AudioClipPtr Loading();
  static engine::AudioClipPtr GunSelection();
  static engine::AudioClipPtr PlayerSelection();
  /// Played once.
  static engine::AudioClipPtr Defeat();
  /// Played once.
  static engine::AudioClipPtr Victory();
  static engine::AudioClipPtr DefeatPanel();
  static engine::AudioClipPtr VictoryPanel();
};

}  // namespace content
