/*
 * Owns the coroutine frames of started routines and resumes each when its wait is over. Start runs
 * a routine to its first wait; after that the two passes ask Ready about the innermost nested
 * routine and call Resume on the root. Stopping only marks an entry, and Compact later destroys
 * the frame and drops the entry. Entries are erased only at depth 0, so indexes held by a pass or
 * a nested start stay valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : _entries)
    if (e.handle) e.handle.destroy();
}

void RoutineScheduler::Stamp(Routine::Handle root) {
  auto& p = Routine::Innermost(root).promise();
  // Each new wait resets the stamp to -1, so only a wait that has just begun is stamped and older
  // ones keep their frame.
  if (p.stampFrame < 0) p.stampFrame = _time.FrameCount();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.Valid()) return {};
  Entry e{++_nextId, &owner, owner.LifeToken(), routine.Release()};
  _entries.push_back(e);
  Resume(_entries.size() - 1);
  // The routine may have ended or been stopped during its first run, and its entry may already be
  // gone, so it is looked up by id.
  return IsRunning(RoutineHandle{e.id}) ? RoutineHandle{e.id} : RoutineHandle{};
}

void RoutineScheduler::Resume(size_t index) {
  // The entry vector may grow while the routine runs: re-read by index afterwards.
  Routine::Handle h = _entries[index].handle;
  // Keeps Compact from destroying a frame that is still executing, for example when a routine
  // stops itself.
  _entries[index].running = true;
  ++_depth;
  bool alive = Routine::Step(h);
  --_depth;
  Entry& e = _entries[index];
  e.running = false;
  // A routine stopped while it ran falls through and is destroyed here, although it has more to
  // do.
  if (alive && !e.stopped) {
    Stamp(h);
    return;
  }
  // The exception was stored in the promise; it is logged here so that one failing routine does
  // not break the pass for the others.
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      Log::Exception("Routine", std::string("Routine failed: ") + ex.what());
    } catch (...) {
      Log::Exception("Routine", "Routine failed");
    }
  }
  e.stopped = true;
  h.destroy();
  e.handle = {};
  if (_depth == 0) Compact();
}

bool RoutineScheduler::Ready(Routine::promise_type& p, bool endOfFrame) {
  if (p.stampFrame < 0) return false;
  bool laterFrame = _time.FrameCount() > p.stampFrame;
  switch (p.wait) {
    case Routine::WaitKind::EndOfFrame:
      // No later frame is needed, so a wait begun earlier in this frame can end in this frame's
      // pass.
      return endOfFrame;
    case Routine::WaitKind::NextFrame:
    case Routine::WaitKind::None:
      return !endOfFrame && laterFrame;
    case Routine::WaitKind::Seconds:
    case Routine::WaitKind::RealSeconds:
      if (endOfFrame || !laterFrame) return false;
      p.remaining -= p.wait == Routine::WaitKind::Seconds ? _time.DeltaTime() : _time.UnscaledDeltaTime();
      // Counting starts the frame after the wait began: 0.5 seconds begun in frame 10 with steps
      // of 0.25 ends in frame 12. The small tolerance absorbs rounding left by repeated
      // subtraction.
      return p.remaining <= 1e-6f;
    case Routine::WaitKind::Until:
      // An empty predicate counts as true. The frame test comes first, so the predicate is not
      // called in the frame the wait began.
      return !endOfFrame && laterFrame && (!p.until || p.until());
  }
  return false;
}

void RoutineScheduler::RunFramePass() {
  ++_depth;
  const size_t n = _entries.size();  // routines started during the pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Entry& e = _entries[i];
    if (e.stopped || !e.handle) continue;
    if (e.ownerLife.expired()) {
      e.stopped = true;
      continue;
    }
    auto& p = Routine::Innermost(e.handle).promise();
    if (p.wait == Routine::WaitKind::EndOfFrame) continue;
    if (Ready(p, false)) Resume(i);
  }
  --_depth;
  Compact();
}

void RoutineScheduler::RunEndOfFramePass() {
  ++_depth;
  // Fixed before the loop, so entries added by resumed routines are left for a later pass.
  const size_t n = _entries.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = _entries[i];
    if (e.stopped || !e.handle || e.ownerLife.expired()) continue;
    auto& p = Routine::Innermost(e.handle).promise();
    if (p.wait == Routine::WaitKind::EndOfFrame && Ready(p, true)) Resume(i);
  }
  --_depth;
  Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : _entries)
    if (e.id == handle.id) e.stopped = true;
  if (_depth == 0) Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  // Matches by address only; the owner is never dereferenced.
  for (auto& e : _entries)
    if (e.owner == &owner) e.stopped = true;
  if (_depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.stopped && e.handle; });
}

size_t RoutineScheduler::Count() const {
  return std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.stopped && e.handle; });
}

void RoutineScheduler::Compact() {
  // A running routine that was stopped is destroyed once it has suspended again.
  for (auto& e : _entries)
    if ((e.stopped || e.ownerLife.expired()) && e.handle && !e.running) {
      e.handle.destroy();
      e.handle = {};
      e.stopped = true;
    }
  // Above depth 0 the emptied entries stay in place, and the loops skip them by their null handle.
  if (_depth == 0) std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
