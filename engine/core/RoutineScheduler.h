#pragma once
// Runs the routines of one engine at their points in the frame.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Time& time) : _time(time) {}
  ~RoutineScheduler();

  /// Runs the routine to its first wait; returns an empty handle if it ended at once.
  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  /// Resumes routines waiting on frames, seconds and predicates.
  void RunFramePass();
  /// Resumes routines waiting for the end of the frame.
  void RunEndOfFramePass();
  size_t Count() const;

 private:
  struct Entry {
    std::uint64_t id;
    const Behaviour* owner;
    std::weak_ptr<const char> ownerLife;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };
  void Resume(size_t index);
  bool Ready(Routine::promise_type& p, bool endOfFrame);
  void Stamp(Routine::Handle root);
  void Compact();

  Time& _time;
  std::vector<Entry> _entries;
  std::uint64_t _nextId = 0;
  int _depth = 0;  // nesting of passes and starts; compaction waits for 0
};

}  // namespace engine
