/*
 * Runs tweens and sequences out of two slot pools, naming them by generation-checked references.
 * In the Tweens phase Update hands unpaused top-level nodes to Advance, which uses up the delay
 * and calls GoTo. GoTo turns total time into a position within a loop, then applies a tween's
 * value or lets Render walk a sequence's elements, whose children come back to GoTo through
 * GoToChild. Callbacks may create or kill tweens in the middle of this, so KillNode only marks
 * nodes dead and their slots are freed when the outermost BusyScope ends.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kTag = "Tween";
}

TweenSystem::BusyScope::BusyScope(TweenSystem& s) : system(s) { ++system._busy; }

// Scopes nest, for instance when a callback run by Update kills another tween. Only the last one
// to close frees slots, so node references held further up the stack keep their contents until
// then.
TweenSystem::BusyScope::~BusyScope() {
  if (--system._busy == 0) system.FlushReleases();
}

TweenSystem::TweenSystem(Engine& engine) : _engine(engine) { Configure(TweenSettings{}); }

void TweenSystem::Configure(const TweenSettings& settings) {
  _settings = settings;
  Grow(_tweens, _freeTweens, settings.TweenCapacity);
  Grow(_sequences, _freeSequences, settings.SequenceCapacity);
  const size_t total = _tweens.size() + _sequences.size();
  _active.reserve(total);
  _pendingRelease.reserve(total);
}

void TweenSystem::Grow(std::deque<TweenNode>& pool, std::vector<std::uint32_t>& free, int capacity) {
  free.reserve(std::max<size_t>(free.capacity(), static_cast<size_t>(std::max(capacity, 0))));
  // Pools only ever grow: configuring again with a larger capacity adds the difference, and a
  // smaller or negative one leaves the existing slots alone.
  while (pool.size() < static_cast<size_t>(std::max(capacity, 0))) {
    pool.emplace_back();
    free.push_back(static_cast<std::uint32_t>(pool.size() - 1));
  }
}

TweenRef TweenSystem::Allocate(bool sequence) {
  auto& pool = Pool(sequence);
  auto& free = sequence ? _freeSequences : _freeTweens;
  if (free.empty()) {
    bool& warned = sequence ? _warnedSequences : _warnedTweens;
    if (!warned && _settings.LogWarnings) {
      warned = true;
      const int capacity = sequence ? _settings.SequenceCapacity : _settings.TweenCapacity;
      Log::Warning(kTag, "More than " + std::to_string(capacity) + (sequence ? " sequences" : " tweens") +
                             " alive at once: the pool grows past its capacity");
    }
    // Adding at the end of a deque leaves references to its existing elements valid, so a callback
    // may create tweens while Update or GoTo holds a node by reference.
    pool.emplace_back();
    free.push_back(static_cast<std::uint32_t>(pool.size() - 1));
  }
  const std::uint32_t index = free.back();
  free.pop_back();
  TweenNode& node = pool[index];
  node.InUse = true;
  // Slots are reused, so the plain state is reset here, while Release has already dropped the
  // value, callbacks, id, target and elements. A field added to TweenNode needs a reset in one of
  // these two places.
  node.Killed = node.Paused = node.DelayDone = node.Touched = node.CompleteFired = node.Independent = false;
  node.Parent = {};
  // Sequences start out linear because their ease bends the playhead of the whole timeline, on top
  // of the eases of the children.
  node.EaseType = sequence ? Ease::Linear : _settings.DefaultEase;
  node.EaseParameter = NAN;
  node.Delay = node.DelayElapsed = node.Duration = node.Elapsed = 0;
  node.Loops = 1;
  node.Loop = LoopType::Restart;
  node.LastMapped = -1;
  node.LastLoop = 0;
  return {index, node.Generation, sequence};
}

Tween TweenSystem::MakeTween(std::unique_ptr<TweenValue> value, float duration) {
  // Written as a negation so that NaN, which fails every comparison, is caught along with negative
  // durations.
  if (!(duration >= 0)) {
    Log::Error(kTag, "Tween duration " + std::to_string(duration) + " is not a non-negative number; using 0");
    duration = 0;
  }
  const TweenRef ref = Allocate(false);
  TweenNode& node = At(ref);
  node.Value = std::move(value);
  node.Duration = duration;
  _active.push_back(ref);
  ++_liveTweens;
  return Tween(this, ref);
}

Tween TweenSystem::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return MakeTween(std::make_unique<TweenValueOf<float>>(std::move(getter), std::move(setter), end), duration);
}
Tween TweenSystem::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration) {
  return MakeTween(std::make_unique<TweenValueOf<Vector2>>(std::move(getter), std::move(setter), end), duration);
}
Tween TweenSystem::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration) {
  return MakeTween(std::make_unique<TweenValueOf<Vector3>>(std::move(getter), std::move(setter), end), duration);
}
Tween TweenSystem::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return MakeTween(std::make_unique<TweenValueOf<Color>>(std::move(getter), std::move(setter), end), duration);
}
Tween TweenSystem::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                      float duration) {
  return MakeTween(std::make_unique<TweenValueOf<Quaternion>>(std::move(getter), std::move(setter), end), duration);
}

Sequence TweenSystem::NewSequence() {
  const TweenRef ref = Allocate(true);
  _active.push_back(ref);
  ++_liveSequences;
  return Sequence(this, ref);
}

TweenNode* TweenSystem::Find(TweenRef ref) {
  // Casting away const is allowed here because this overload is called on a non-const system,
  // whose nodes are not const either.
  return const_cast<TweenNode*>(static_cast<const TweenSystem*>(this)->Find(ref));
}

const TweenNode* TweenSystem::Find(TweenRef ref) const {
  if (ref.Generation == 0) return nullptr;
  const auto& pool = ref.IsSequence ? _sequences : _tweens;
  if (ref.Index >= pool.size()) return nullptr;
  const TweenNode& node = pool[ref.Index];
  // A node marked killed is hidden at once, though its slot is still in use; the generation check
  // rejects handles to an earlier occupant of the slot.
  if (!node.InUse || node.Killed || node.Generation != ref.Generation) return nullptr;
  return &node;
}

template <class Match, class Act>
int TweenSystem::ForEachTopLevel(Match match, Act act) {
  BusyScope busy(*this);
  int count = 0;
  // By index and by value: callbacks run by `act` may create tweens and grow the list.
  const size_t n = _active.size();
  for (size_t i = 0; i < n; ++i) {
    const TweenRef ref = _active[i];
    TweenNode* node = Find(ref);
    // Looked up again at each step, since a callback from an earlier match may have killed this
    // entry. Children are skipped and do not count: they are controlled through their sequence.
    if (!node || node->IsChild() || !match(*node)) continue;
    ++count;
    act(ref, *node);
  }
  return count;
}

int TweenSystem::Kill(const TweenId& id, bool complete) {
  return ForEachTopLevel([&](const TweenNode& n) { return n.Id.Matches(id); },
                         [&](TweenRef ref, TweenNode& n) { KillNode(ref, n, complete, n.TargetGone()); });
}
int TweenSystem::Pause(const TweenId& id) {
  return ForEachTopLevel([&](const TweenNode& n) { return n.Id.Matches(id); },
                         [](TweenRef, TweenNode& n) { n.Paused = true; });
}
int TweenSystem::Play(const TweenId& id) {
  return ForEachTopLevel([&](const TweenNode& n) { return n.Id.Matches(id); },
                         [](TweenRef, TweenNode& n) { n.Paused = false; });
}
int TweenSystem::KillTarget(const Object* target, bool complete) {
  // A new object can be given the address of a destroyed one, so an equal pointer counts only
  // while the life token recorded with it is alive.
  return ForEachTopLevel([&](const TweenNode& n) { return target && n.Target == target && !n.TargetGone(); },
                         [&](TweenRef ref, TweenNode& n) { KillNode(ref, n, complete, false); });
}
int TweenSystem::PauseTarget(const Object* target) {
  return ForEachTopLevel([&](const TweenNode& n) { return target && n.Target == target && !n.TargetGone(); },
                         [](TweenRef, TweenNode& n) { n.Paused = true; });
}
int TweenSystem::PlayTarget(const Object* target) {
  return ForEachTopLevel([&](const TweenNode& n) { return target && n.Target == target && !n.TargetGone(); },
                         [](TweenRef, TweenNode& n) { n.Paused = false; });
}
int TweenSystem::KillAll(bool complete) {
  return ForEachTopLevel([](const TweenNode&) { return true; },
                         [&](TweenRef ref, TweenNode& n) { KillNode(ref, n, complete, n.TargetGone()); });
}
int TweenSystem::PauseAll() {
  return ForEachTopLevel([](const TweenNode&) { return true; }, [](TweenRef, TweenNode& n) { n.Paused = true; });
}
int TweenSystem::PlayAll() {
  return ForEachTopLevel([](const TweenNode&) { return true; }, [](TweenRef, TweenNode& n) { n.Paused = false; });
}

bool TweenSystem::IsTweening(const TweenId& id, bool playingOnly) const {
  for (const TweenRef ref : _active) {
    const TweenNode* node = Find(ref);
    if (node && !node->IsChild() && node->Id.Matches(id) && !(playingOnly && node->Paused)) return true;
  }
  return false;
}

void TweenSystem::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  const Time& time = _engine.GetTime();
  Update(time.DeltaTime(), time.UnscaledDeltaTime());
}

void TweenSystem::Update(float scaledDelta, float unscaledDelta) {
  {
    BusyScope busy(*this);
    // Tweens made by callbacks during this pass wait for the next one.
    const size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
      const TweenRef ref = _active[i];
      TweenNode* node = Find(ref);
      if (!node || node->IsChild() || node->Paused) continue;
      if (node->TargetGone()) {
        KillNode(ref, *node, false, true);
        continue;
      }
      const float delta = node->Independent ? unscaledDelta : scaledDelta;
      // With a time scale of 0, scaled tweens are left untouched. A tween of zero duration also
      // waits for the first positive delta before it applies its end value.
      if (delta > 0) Advance(ref, *node, delta);
    }
  }
  // Done after the pass because the loop above indexes the list. Children leave it as well, since
  // from now on their sequence plays them.
  std::erase_if(_active, [this](TweenRef ref) {
    const TweenNode* node = Find(ref);
    return !node || node->IsChild();
  });
}

float TweenSystem::FullDuration(const TweenNode& node) {
  if (node.Loops < 0) return INFINITY;
  return node.Duration * static_cast<float>(std::max(node.Loops, 1));
}

void TweenSystem::Advance(TweenRef ref, TweenNode& node, float delta) {
  if (!node.DelayDone) {
    node.DelayElapsed += delta;
    if (node.DelayElapsed < node.Delay) return;
    // Time beyond the delay goes into the first loop, so no part of a frame is lost: with a delay
    // of 0.5, 0.4 already waited and a delta of 0.25, the tween starts 0.15 seconds in.
    delta = node.DelayElapsed - node.Delay;
    node.DelayDone = true;
  }
  node.Elapsed += delta;
  // A tween's setter may kill the tween while GoTo still returns true, hence the separate Killed
  // check before completion is reported.
  if (!GoTo(node, node.Elapsed, true) || node.Killed) return;
  if (node.OnComplete) node.OnComplete();
  KillNode(ref, node, false, false);
}

bool TweenSystem::GoTo(TweenNode& node, float total, bool callbacks) {
  const bool finished = total >= FullDuration(node);
  int loop = 0;
  float local = 0;
  if (finished) {
    // The end is a case of its own because the division would step into a loop that does not
    // exist: 2 loops of 1 second at total 2 would give loop 2 at local 0, the start value, instead
    // of loop 1 at its end.
    loop = std::max(node.Loops, 1) - 1;
    local = node.Duration;
  } else if (node.Duration > 0) {
    loop = static_cast<int>(std::floor(total / node.Duration));
    local = total - static_cast<float>(loop) * node.Duration;
  }
  // With a duration of 2 and total 2.5, loop is 1 and local 0.5; under Yoyo that maps to 1.5, a
  // ratio of 0.75 on the way back. The ease is thus retraced in reverse.
  const bool backwards = node.Loop == LoopType::Yoyo && loop % 2 == 1;
  const float mapped = backwards ? node.Duration - local : local;
  const float ratio = node.Duration > 0 ? mapped / node.Duration : 1.0f;
  const float eased = Easing::Evaluate(node.EaseType, ratio, node.EaseParameter);

  if (node.Value) {
    // Update checks the target of top-level nodes only, so a child whose object has been destroyed
    // is stopped here, before its getter or setter can be used.
    if (node.TargetGone()) return finished;
    // The start value is captured at the first application, after any delay, so changes made to it
    // before then are respected.
    if (!node.Touched) {
      node.Value->Capture();
      node.Touched = true;
    }
    node.Value->Apply(eased);
    return finished;
  }

  const float position = node.Duration * eased;
  // A step that leaves a loop first plays the old one to its end, so elements between the last
  // position and that end still get their final values and callbacks.
  if (loop != node.LastLoop) {
    const bool wasBackwards = node.Loop == LoopType::Yoyo && node.LastLoop % 2 == 1;
    const float loopEnd = wasBackwards ? 0.0f : node.Duration;
    Render(node, node.LastMapped, loopEnd, callbacks);
    // A killed sequence reports unfinished, which keeps Advance from running its completion.
    if (node.Killed) return false;
    if (node.Loop == LoopType::Restart) {
      Render(node, loopEnd, 0, false);  // rewind quietly: every element back to its start
      // Callbacks fire when their start lies after the previous position, so -1 lets one placed at
      // time 0 fire again in the new loop.
      node.LastMapped = -1;
    } else {
      node.LastMapped = loopEnd;
    }
    node.LastLoop = loop;
  }
  Render(node, node.LastMapped, position, callbacks);
  node.LastMapped = position;
  return finished && !node.Killed;
}

void TweenSystem::Render(TweenNode& sequence, float from, float to, bool callbacks) {
  sequence.Touched = true;
  // Elements are frozen once a sequence plays, so the references below stay valid even
  // when callbacks create tweens; a killed sequence stops at once.
  const std::vector<SequenceElement>& elements = sequence.Elements;
  const size_t n = elements.size();
  if (to >= from) {
    for (size_t i = 0; i < n && !sequence.Killed; ++i) {
      const SequenceElement& e = elements[i];
      if (e.Child.Generation == 0) {
        // The range excludes from and includes to, and the backward pass mirrors this. A callback
        // exactly where a Yoyo loop turns therefore fires once, not once on each side.
        if (callbacks && from < e.Start && e.Start <= to) e.Callback();
      } else if (e.Start <= to && from <= e.Start + e.Length) {
        GoToChild(e, to - e.Start, callbacks);
      }
    }
    return;
  }
  // Backwards the list is walked from its end, so when several children drive the same value the
  // earliest added is applied last and its value stays.
  for (size_t i = n; i-- > 0 && !sequence.Killed;) {
    const SequenceElement& e = elements[i];
    if (e.Child.Generation == 0) {
      if (callbacks && to <= e.Start && e.Start < from) e.Callback();
    } else if (e.Start <= from && to <= e.Start + e.Length) {
      GoToChild(e, to - e.Start, callbacks);
    }
  }
}

void TweenSystem::GoToChild(const SequenceElement& element, float local, bool callbacks) {
  TweenNode* child = Find(element.Child);
  if (!child) return;
  // Clamping lets a step that jumps past the child still land it exactly on its end. The element's
  // length includes the child's delay, which is taken off here.
  float t = std::clamp(local, 0.0f, element.Length) - child->Delay;
  if (t < 0) {
    // A child not yet reached must not be applied, as that would capture its start value too
    // early; one already played is put back to its start when the playhead moves before it.
    if (!child->Touched) return;  // still inside its own delay
    t = 0;
  }
  const bool done = GoTo(*child, t, callbacks);
  if (!done) {
    // Moving back inside the child arms its completion again for the next pass; while the flag is
    // set, rendering a finished child again does not repeat the callback.
    child->CompleteFired = false;
  } else if (!child->CompleteFired) {
    child->CompleteFired = true;
    if (callbacks && child->OnComplete) child->OnComplete();
  }
}

void TweenSystem::CompleteNode(TweenNode& node) {
  node.DelayDone = true;
  if (node.Loops < 0) {
    // Endless: finish the loop under way, or the next forward one while playing backwards.
    int loop = node.Duration > 0 ? static_cast<int>(std::floor(node.Elapsed / node.Duration)) : 0;
    // For an endless Yoyo of 2 seconds a loop at 3 seconds, loop 1 is running backwards, so it
    // moves on to 2; Loops becomes 3 and Elapsed 6, which rests on the end value.
    if (node.Loop == LoopType::Yoyo && loop % 2 == 1) ++loop;
    node.Loops = loop + 1;
  }
  node.Elapsed = FullDuration(node);
  GoTo(node, node.Elapsed, true);
  if (!node.Killed && node.OnComplete) node.OnComplete();
}

void TweenSystem::KillNode(TweenRef ref, TweenNode& node, bool complete, bool quiet) {
  if (node.Killed) return;
  if (complete && !quiet) {
    CompleteNode(node);
    if (node.Killed) return;  // a completion callback killed it, and its kill callback ran then
  }
  // Set before any callback below, so a kill issued from one of them finds nothing to do and
  // OnKill runs just once.
  node.Killed = true;
  if (node.Value) {
    --_liveTweens;
  } else {
    --_liveSequences;
  }
  for (size_t i = 0; i < node.Elements.size(); ++i) {
    const TweenRef child = node.Elements[i].Child;
    // Children die with their sequence but are not completed by it; their kill callbacks run
    // before the sequence's own.
    if (TweenNode* c = Find(child)) KillNode(child, *c, false, quiet);
  }
  if (!quiet && node.OnKill) node.OnKill();
  Release(ref);
}

void TweenSystem::Release(TweenRef ref) {
  // Someone up the stack may still be using this node or running one of its callbacks, so clearing
  // it waits for FlushReleases.
  if (_busy > 0) {
    _pendingRelease.push_back(ref);
    return;
  }
  TweenNode& node = At(ref);
  node.Value.reset();
  node.OnComplete = nullptr;
  node.OnKill = nullptr;
  node.Id = {};
  node.Target = nullptr;
  node.TargetLife.reset();
  node.Elements.clear();  // keeps its capacity for the slot's next sequence
  node.InUse = false;
  // Generation 0 means no tween, so the counter skips it when it wraps around.
  if (++node.Generation == 0) node.Generation = 1;
  (ref.IsSequence ? _freeSequences : _freeTweens).push_back(ref.Index);
}

void TweenSystem::FlushReleases() {
  for (size_t i = 0; i < _pendingRelease.size(); ++i) Release(_pendingRelease[i]);
  _pendingRelease.clear();
}

void TweenSystem::Kill(TweenRef ref, bool complete) {
  BusyScope busy(*this);
  TweenNode* node = Find(ref);
  if (!node) return;
  if (node->IsChild()) {
    Log::Error(kTag, "A tween inside a sequence cannot be killed on its own; kill its sequence");
    return;
  }
  // When the target is gone the kill is quiet, even if completion was asked for: no value is
  // applied and no callback runs.
  KillNode(ref, *node, complete, node->TargetGone());
}

void TweenSystem::SetLoops(TweenRef ref, int loops, LoopType type) {
  TweenNode* node = Find(ref);
  if (!node) return;
  // The parent stored the child's length and start when it was added, so other loops would no
  // longer fit its timeline.
  if (node->IsChild()) {
    Log::Error(kTag, "The loops of a tween inside a sequence cannot change");
    return;
  }
  node->Loops = loops < 0 ? -1 : std::max(loops, 1);
  node->Loop = type;
}

TweenNode* TweenSystem::OpenSequence(TweenRef sequence) {
  TweenNode* node = Find(sequence);
  if (!node || !sequence.IsSequence) {
    Log::Error(kTag, "Adding to a sequence that was killed or never made");
    return nullptr;
  }
  // The first Render sets Touched, so elements can still be added during the sequence's delay.
  // After that Render may be holding references into the list, which growth would invalidate.
  if (node->Touched) {
    Log::Error(kTag, "A sequence takes no new elements once it has started playing");
    return nullptr;
  }
  return node;
}

void TweenSystem::Add(TweenRef sequence, float at, TweenRef child, bool append) {
  TweenNode* seq = OpenSequence(sequence);
  if (!seq) return;
  TweenNode* c = Find(child);
  if (!c) {
    Log::Error(kTag, "A killed or null tween cannot join a sequence");
    return;
  }
  if (c->IsChild()) {
    Log::Error(kTag, "A tween that already belongs to a sequence cannot join another");
    return;
  }
  // Climbs from the receiving sequence through its parents; the first step compares the sequence
  // with itself, so adding it directly to itself is caught too.
  for (TweenRef up = sequence; up.Generation != 0; up = Find(up)->Parent) {
    if (up == child) {
      Log::Error(kTag, "A sequence cannot contain itself");
      return;
    }
  }
  // An endless child would have infinite length, leaving no end at which later elements could be
  // appended.
  if (c->Loops < 0) {
    if (_settings.LogWarnings) Log::Warning(kTag, "An endless tween inside a sequence plays one loop");
    c->Loops = 1;
  }
  c->Parent = sequence;
  if (c->Value) c->Touched = false;  // it starts from the value it finds when the sequence reaches it
  // A child with delay 0.5 and 2 loops of 1 second has length 2.5; appended to a sequence of 3
  // seconds it starts at 3 and the sequence becomes 5.5 long.
  const float length = c->Delay + FullDuration(*c);
  const float start = append ? seq->Duration : std::max(at, 0.0f);
  seq->Elements.push_back({start, length, child, {}});
  seq->Duration = std::max(seq->Duration, start + length);
}

void TweenSystem::AddCallback(TweenRef sequence, float at, std::function<void()> callback, bool prepend) {
  TweenNode* seq = OpenSequence(sequence);
  if (!seq || !callback) return;
  const float start = prepend ? 0.0f : std::max(at, 0.0f);
  SequenceElement element{start, 0, {}, std::move(callback)};
  if (prepend) {
    // Render goes through elements in list order, so the front place makes this call run before
    // others at time 0. Nothing already there is shifted in time.
    seq->Elements.insert(seq->Elements.begin(), std::move(element));
  } else {
    seq->Elements.push_back(std::move(element));
  }
  // A callback placed beyond the end lengthens the sequence, otherwise the playhead would never
  // reach it.
  seq->Duration = std::max(seq->Duration, start);
}

void TweenSystem::AppendInterval(TweenRef sequence, float seconds) {
  TweenNode* seq = OpenSequence(sequence);
  if (!seq) return;
  if (!(seconds >= 0)) {
    Log::Error(kTag, "Sequence interval " + std::to_string(seconds) + " is not a non-negative number; ignored");
    return;
  }
  // An interval is not stored as an element: a longer Duration is enough to make the next Append
  // start later.
  seq->Duration += seconds;
}

}  // namespace engine
