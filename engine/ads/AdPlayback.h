#pragma once
// The full-screen house ad being played: what the game's ad panel draws.
#include <string>

namespace engine {

/// Which kind of full-screen ad is playing.
enum class AdKind { RewardedVideo, Interstitial };

/// A countdown with a close control; the game's ad panel draws it.
struct AdPlayback {
  /// Rewarded video or interstitial.
  AdKind Kind = AdKind::RewardedVideo;
  /// Placement the ad was shown for.
  std::string Placement;
  /// The house ad's headline.
  std::string Headline;
  /// Full length (seconds).
  float Duration = 0;
  /// Played so far (unscaled seconds).
  float Elapsed = 0;

  /// Seconds left, never below 0.
  float Remaining() const { return Duration > Elapsed ? Duration - Elapsed : 0.0f; }
  /// The countdown as shown: whole seconds left, rounded up.
  int CountdownSeconds() const;
  /// Whether it has played its full length.
  bool IsFinished() const { return Elapsed >= Duration; }
};

}  // namespace engine
