#pragma once
// Blocking HTTP GET on libcurl: TLS verified, bounded redirects, http/https only, capped body.
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace engine {

class HttpClient {
 public:
  /// Blocking GET of a text body within `timeoutMs` milliseconds. For the main thread: a
  /// failure is also logged as a warning (tag "Net").
  static HttpResult GetText(const std::string& url, int timeoutMs);
  /// Blocking GET as described by `request`. Thread-safe; logs nothing, the result says it all.
  static HttpResult Get(const HttpRequest& request);
  /// Empty when `request` may be sent now; otherwise why not (bad address or time-out, offline).
  static std::string Refusal(const HttpRequest& request);
};

}  // namespace engine
