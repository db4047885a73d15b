#pragma once
// One piece of blocking work (a transfer, cache files) run on its own thread, polled from the
// main thread.
#include <atomic>
#include <functional>
#include <thread>

namespace engine {

/// Starts at construction. Poll IsDone() each frame; what the work wrote is visible to the
/// poller once IsDone() returned true. Destroying it while it runs raises the cancel flag the
/// work receives and waits for the work to return.
class WorkerTask {
 public:
  /// The work; it should return soon after `cancel` turns true.
  using Work = std::function<void(const std::atomic<bool>& cancel)>;

  /// Runs `work` on a new thread; when no thread can be had, runs it here before returning.
  explicit WorkerTask(Work work);
  ~WorkerTask();
  WorkerTask(const WorkerTask&) = delete;
  WorkerTask& operator=(const WorkerTask&) = delete;

  /// Whether the work has returned.
  bool IsDone() const { return _done.load(std::memory_order_acquire); }
  /// Asks the work to stop.
  void Cancel() { _cancel.store(true); }

 private:
  void Run();

  Work _work;
  std::atomic<bool> _cancel{false};
  std::atomic<bool> _done{false};
  std::thread _thread;
};

}  // namespace engine
