#include "engine/net/ImageDownload.h"

#include <cassert>
#include <system_error>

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
  _request.Cancel = &_cancel;
  _result.Error = HttpClient::Refusal(_request);
  if (!_result.Error.empty()) {
    _done.store(true);
    return;
  }
  try {
    _worker = std::thread(&ImageDownload::Run, this);
  } catch (const std::system_error& failure) {
    _result.Error = "GET " + _request.Url + " not sent: no download thread (" + failure.what() + ")";
    _done.store(true);
  }
}

ImageDownload::~ImageDownload() {
  Cancel();
  if (_worker.joinable()) _worker.join();
}

void ImageDownload::Run() {
  HttpResult answer = HttpClient::Get(_request);
  if (answer.Ok)
    _result = ImageDecoder::Decode(answer.Body, _request.Url, _limits);
  else
    _result.Error = std::move(answer.Error);
  // Publishes _result to the main thread.
  _done.store(true, std::memory_order_release);
}

bool ImageDownload::IsDone() {
  if (!_done.load(std::memory_order_acquire)) return false;
  if (!_reported && !_result.Ok) Log::Warning("Net", _result.Error);
  _reported = true;
  return true;
}

const ImageResult& ImageDownload::Result() const {
  assert(_done.load(std::memory_order_acquire) && "ImageDownload::Result before IsDone");
  return _result;
}

}  // namespace engine
