#pragma once
// The engine-wide tween service: owns every tween and sequence and advances them at
// FramePhase::Tweens. Pools are preallocated (see TweenSettings) so steady play allocates nothing.
// Tweens may be created, killed, paused and completed from inside their own callbacks.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

class Engine;

class TweenSystem : public Service {
 public:
  /// Sized with the default settings.
  explicit TweenSystem(Engine& engine);
  /// Resizes the pools up to the settings' capacities and sets the default ease for new tweens.
  void Configure(const TweenSettings& settings);
  /// The settings last configured.
  const TweenSettings& Settings() const { return _settings; }

  /// A tween from the getter's value (read when it first plays) to `end` over `duration` seconds.
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
  /// Rotation tween along the shortest path.
  Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end, float duration);
  /// An empty sequence, playing from the next update.
  Sequence NewSequence();

  /// Kills every top-level tween and sequence with this id (completing first if asked); returns how many.
  int Kill(const TweenId& id, bool complete = false);
  /// Pauses the ones with this id; returns how many.
  int Pause(const TweenId& id);
  /// Plays the ones with this id; returns how many.
  int Play(const TweenId& id);
  /// Kills every top-level tween and sequence working on `target`; returns how many.
  int KillTarget(const Object* target, bool complete = false);
  /// Pauses the ones working on `target`; returns how many.
  int PauseTarget(const Object* target);
  /// Plays the ones working on `target`; returns how many.
  int PlayTarget(const Object* target);
  /// Kills every top-level tween and sequence; returns how many.
  int KillAll(bool complete = false);
  /// Pauses everything; returns how many.
  int PauseAll();
  /// Plays everything; returns how many.
  int PlayAll();
  /// Whether a live top-level tween or sequence has this id (`playingOnly`: and is not paused).
  bool IsTweening(const TweenId& id, bool playingOnly = false) const;

  /// Live tweens, sequences' children included.
  int ActiveTweenCount() const { return _liveTweens; }
  /// Live sequences, nested ones included.
  int ActiveSequenceCount() const { return _liveSequences; }

  /// Advances every playing top-level tween by `scaledDelta` or, if independent of the time
  /// scale, `unscaledDelta` seconds.
  void Update(float scaledDelta, float unscaledDelta);
  /// Runs Update at FramePhase::Tweens with the engine's frame times.
  void OnPhase(FramePhase phase) override;
  /// Expires when this system is destroyed, for holders that may outlive it.
  std::weak_ptr<const char> LifeToken() const { return _life; }

 private:
  friend class TweenControls<Tween>;
  friend class TweenControls<Sequence>;
  friend class Sequence;

  // Handle operations.
  TweenNode* Find(TweenRef ref);
  const TweenNode* Find(TweenRef ref) const;
  void Kill(TweenRef ref, bool complete);
  void SetLoops(TweenRef ref, int loops, LoopType type);
  void Add(TweenRef sequence, float at, TweenRef child, bool append);
  void AddCallback(TweenRef sequence, float at, std::function<void()> callback, bool prepend);
  void AppendInterval(TweenRef sequence, float seconds);

  // Holds back slot reuse while callbacks may still be running on a node.
  struct BusyScope {
    explicit BusyScope(TweenSystem& s);
    ~BusyScope();
    TweenSystem& system;
  };

  TweenRef Allocate(bool sequence);
  Tween MakeTween(std::unique_ptr<TweenValue> value, float duration);
  void Grow(std::deque<TweenNode>& pool, std::vector<std::uint32_t>& free, int capacity);
  std::deque<TweenNode>& Pool(bool sequence) { return sequence ? _sequences : _tweens; }
  TweenNode& At(TweenRef ref) { return Pool(ref.IsSequence)[ref.Index]; }
  template <class Match, class Act>
  int ForEachTopLevel(Match match, Act act);
  /// The sequence if it may still take elements; logs why not otherwise.
  TweenNode* OpenSequence(TweenRef sequence);

  void Advance(TweenRef ref, TweenNode& node, float delta);
  /// Moves to `total` seconds after the delay; returns whether the last loop has ended.
  bool GoTo(TweenNode& node, float total, bool callbacks);
  void Render(TweenNode& sequence, float from, float to, bool callbacks);
  void GoToChild(const SequenceElement& element, float local, bool callbacks);
  void CompleteNode(TweenNode& node);
  void KillNode(TweenRef ref, TweenNode& node, bool complete, bool quiet);
  void Release(TweenRef ref);
  void FlushReleases();
  static float FullDuration(const TweenNode& node);

  Engine& _engine;
  TweenSettings _settings;
  std::deque<TweenNode> _tweens;  // deque: nodes stay put when the pool grows
  std::deque<TweenNode> _sequences;
  std::vector<std::uint32_t> _freeTweens;
  std::vector<std::uint32_t> _freeSequences;
  std::vector<TweenRef> _active;  // top level, in creation order
  std::vector<TweenRef> _pendingRelease;
  int _busy = 0;
  int _liveTweens = 0;
  int _liveSequences = 0;
  bool _warnedTweens = false;
  bool _warnedSequences = false;
  std::shared_ptr<const char> _life = std::make_shared<const char>('t');
};

}  // namespace engine
