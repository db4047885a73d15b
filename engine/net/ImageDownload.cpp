/*
 * Fetches and decodes a picture on a WorkerTask while the owner polls. The constructor either
 * records a refusal or starts Run, which writes _result and _file without a lock. Those members
 * may therefore be read only after the task reports done, which IsDone checks first and the
 * accessors assert.
 */
#include "engine/net/ImageDownload.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDecoder.h"

namespace engine {

namespace {

HttpRequest PictureRequest(std::string url, int timeoutMs) {
  HttpRequest request;
  request.Url = std::move(url);
  request.TimeoutMs = timeoutMs;
  request.MaxBodyBytes = ImageDownload::MaxFileBytes;
  return request;
}

}  // namespace

ImageDownload::ImageDownload(std::string url, int timeoutMs)
    : ImageDownload(PictureRequest(std::move(url), timeoutMs), ImageLimits{}) {}

ImageDownload::ImageDownload(HttpRequest request, ImageLimits limits) : _request(std::move(request)), _limits(limits) {
  _result.Error = HttpClient::Refusal(_request);
  if (_result.Error.empty())
    _task = std::make_unique<WorkerTask>([this](const std::atomic<bool>& cancel) { Run(cancel); });
}

ImageDownload::~ImageDownload() = default;

void ImageDownload::Run(const std::atomic<bool>& cancel) {
  // Works on a copy, so _request stays unchanged and Url() can be read while the worker runs.
  HttpRequest request = _request;
  request.Cancel = &cancel;
  HttpResult answer = HttpClient::Get(request);
  if (!answer.Ok) {
    _result.Error = std::move(answer.Error);
    return;
  }
  _result = ImageDecoder::Decode(answer.Body, _request.Url, _limits);
  // Moved only after decoding, which reads the same bytes; a picture that fails to decode leaves
  // _file empty.
  if (_result.Ok) _file = std::move(answer.Body);
}

bool ImageDownload::IsDone() {
  if (_task && !_task->IsDone()) return false;
  // With no task the constructor's refusal is already in _result, so it is logged here too.
  if (!_reported && !_result.Ok) Log::Warning("Net", _result.Error);
  _reported = true;
  return true;
}

void ImageDownload::Cancel() {
  if (_task) _task->Cancel();
}

const ImageResult& ImageDownload::Result() const {
  assert((!_task || _task->IsDone()) && "ImageDownload::Result before IsDone");
  return _result;
}

const std::string& ImageDownload::File() const {
  assert((!_task || _task->IsDone()) && "ImageDownload::File before IsDone");
  return _file;
}

}  // namespace engine
