#pragma once
// A picture fetched and decoded on a worker thread, polled from the main thread.
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/ImageLimits.h"
#include "engine/net/ImageResult.h"
#include "engine/net/WorkerTask.h"

namespace engine {

/// Starts at construction. Poll IsDone() each frame, then read Result(). Destroying it while it
/// runs cancels the transfer and waits for the worker (a few tens of milliseconds at most).
class ImageDownload {
 public:
  /// Whole-exchange time-out used when none is given (milliseconds).
  static constexpr int DefaultTimeoutMs = 15000;
  /// Largest picture file accepted (bytes).
  static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

  /// Starts fetching `url`; a bad address, a bad time-out or forced offline finish at once.
  explicit ImageDownload(std::string url, int timeoutMs = DefaultTimeoutMs);
  /// Starts fetching `request` (its Cancel is replaced by the download's own) and decodes the
  /// answer within `limits`.
  ImageDownload(HttpRequest request, ImageLimits limits);
  ~ImageDownload();
  ImageDownload(const ImageDownload&) = delete;
  ImageDownload& operator=(const ImageDownload&) = delete;

  /// Whether the result is ready. The first call that sees a failure logs it (tag "Net").
  bool IsDone();
  /// The decoded picture or the error; only valid once IsDone() is true.
  const ImageResult& Result() const;
  /// The picture file as received (empty unless Result() is Ok); only valid once IsDone().
  const std::string& File() const;
  /// The address being fetched.
  const std::string& Url() const { return _request.Url; }
  /// Asks the worker to stop; the download then finishes with a "cancelled" error.
  void Cancel();

 private:
  void Run(const std::atomic<bool>& cancel);

  HttpRequest _request;
  ImageLimits _limits;
  ImageResult _result;
  std::string _file;
  bool _reported = false;
  // Last, so the worker is stopped before what it writes goes away.
  std::unique_ptr<WorkerTask> _task;
};

}  // namespace engine
