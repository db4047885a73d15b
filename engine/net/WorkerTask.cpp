#include "engine/net/WorkerTask.h"

#include <system_error>

namespace engine {

WorkerTask::WorkerTask(Work work) : _work(std::move(work)) {
  try {
    _thread = std::thread(&WorkerTask::Run, this);
  } catch (const std::system_error&) {
    // Late is better than lost: the result is the same, only this frame is longer.
    Run();
  }
}

WorkerTask::~WorkerTask() {
  Cancel();
  if (_thread.joinable()) _thread.join();
}

void WorkerTask::Run() {
  _work(_cancel);
  // Publishes what the work wrote to the poller.
  _done.store(true, std::memory_order_release);
}

}  // namespace engine
