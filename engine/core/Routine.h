#pragma once
// Routines: C++20 coroutines that wait across frames, owned by a behaviour.
//
//   engine::Routine Blink() {
//     for (;;) { Toggle(); co_await engine::Seconds{0.5f}; }
//   }
//   handle = StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// Resume in the next frame's routine pass.
struct NextFrame {};
/// Resume once this many scaled seconds have passed (never while the time scale is 0).
struct Seconds {
  float value = 0;
};
/// Resume once this many real seconds have passed.
struct RealSeconds {
  float value = 0;
};
/// Resume after this frame was rendered.
struct EndOfFrame {};
/// Resume in the first routine pass (from the next frame on) where the predicate holds.
struct WaitUntil {
  std::function<bool()> predicate;
};

/// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Routine {
 public:
  enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    float remaining = 0;
    std::function<bool()> until;
    int stampFrame = -1;  // frame the wait began; set by the scheduler
    std::coroutine_handle<promise_type> child;  // nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Wait(WaitKind::NextFrame, 0); }
    std::suspend_always await_transform(Seconds s) { return Wait(WaitKind::Seconds, s.value); }
    std::suspend_always await_transform(RealSeconds s) { return Wait(WaitKind::RealSeconds, s.value); }
    std::suspend_always await_transform(EndOfFrame) { return Wait(WaitKind::EndOfFrame, 0); }
    std::suspend_always await_transform(WaitUntil w) {
      until = std::move(w.predicate);
      return Wait(WaitKind::Until, 0);
    }
    /// Awaiting another routine runs it at once and resumes here when it ends.
    auto await_transform(Routine&& nested);

   private:
    std::suspend_always Wait(WaitKind kind, float value) {
      wait = kind;
      remaining = value;
      stampFrame = -1;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_h) _h.destroy();
  }

  /// Hands the coroutine frame over (to the scheduler).
  Handle Release() { return std::exchange(_h, {}); }
  bool Valid() const { return static_cast<bool>(_h); }

  /// Runs the routine (and its nested routines) until it waits or ends. Returns false when done.
  static bool Step(Handle root);
  /// The innermost routine a root is currently waiting in.
  static Handle Innermost(Handle root);

 private:
  Handle _h;
};

inline auto Routine::promise_type::await_transform(Routine&& nested) {
  struct Awaiter {
    Routine routine;
    promise_type* parent;
    bool await_ready() const noexcept { return !routine.Valid(); }
    bool await_suspend(std::coroutine_handle<>) {
      // Run the nested routine at once; only suspend if it waits.
      if (!Routine::Step(routine._h)) return false;
      parent->child = routine._h;
      parent->wait = WaitKind::None;
      return true;
    }
    void await_resume() {
      parent->child = {};
      if (routine._h && routine._h.promise().error) std::rethrow_exception(routine._h.promise().error);
    }
  };
  return Awaiter{std::move(nested), this};
}

}  // namespace engine
