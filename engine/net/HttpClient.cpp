/*
 * Performs one blocking GET per call on a libcurl handle of its own. Get first asks Refusal
 * whether the request may go out, then configures the handle, lets Drive run the transfer in
 * slices, and turns the outcome into an HttpResult. While Drive runs, curl calls AppendBody and
 * CollectHeader, which write into buffers owned by Get. The only state shared between calls here
 * is the one-time libcurl start in CurlReady.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/net/WebAddress.h"

namespace engine {
namespace {

// How long one wait for socket activity lasts: the bound on how late a cancellation is seen.
constexpr int kPollSliceMs = 20;

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// The body sink of one transfer.
struct BodyBuffer {
  std::string Bytes;
  std::size_t Cap = 0;
  // Tells a body over the cap apart from a failed append, since both make AppendBody return 0.
  bool Overflowed = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* buffer = static_cast<BodyBuffer*>(user);
  std::size_t length = size * count;
  // A body of exactly Cap bytes is accepted: with a cap of 10 and 8 bytes held, a chunk of 2 fits
  // and a chunk of 3 aborts the transfer.
  if (buffer->Bytes.size() + length > buffer->Cap) {
    buffer->Overflowed = true;
    return 0;  // any short count makes curl abort the transfer
  }
  // An exception must not unwind through libcurl's C frames.
  try {
    buffer->Bytes.append(data, length);
  } catch (...) {
    return 0;
  }
  return length;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // For "  ab " the first kept character is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters
  // are copied.
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Keeps the headers of the last answer only: a redirect's status line starts the list afresh.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  const std::string_view line(data, size * count);
  try {
    if (line.starts_with("HTTP/")) {
      headers->clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      // Only the first colon splits the line, so "Date: 10:20" keeps "10:20" as its value. The
      // blank line that ends the headers has no colon and is passed over.
      headers->emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
  } catch (...) {
    return 0;
  }
  return size * count;
}

bool IsToken(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

// A value with a line break would let it add headers of its own.
bool IsSingleLine(std::string_view value) {
  return std::ranges::none_of(value, [](unsigned char c) { return c < 0x20 && c != '\t'; }) &&
         value.find('\x7f') == std::string_view::npos;
}

// curl_global_init is not thread-safe in this libcurl, so it runs once, whoever asks first.
bool CurlReady() {
  static std::once_flag once;
  static bool ready = false;
  // The outcome is remembered, so a failed start is not tried again and later callers get false as
  // well.
  std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ready;
}

HeaderList RequestHeaders(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.Headers) {
    // "Name;" is curl's way of sending a header whose value is empty.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // On failure curl_slist_append returns null and leaves the old list alone. Assigning straight
    // to `list` would lose the only pointer to the nodes built so far.
    curl_slist* longer = curl_slist_append(list, line.c_str());
    if (longer == nullptr) break;
    list = longer;
  }
  return HeaderList(list);
}

// Curl keeps the addresses of `body` and `errorText`, so both must outlive the transfer.
void Configure(CURL* easy, const HttpRequest& request, BodyBuffer& body, char* errorText) {
  curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects have a protocol list of their own; this one keeps a server from sending the client
  // on to another scheme such as file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, request.MaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutMs));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.TimeoutMs));
  // Curl applies this when the server announces a length; AppendBody enforces the same limit on
  // the bytes that actually arrive.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes));
  // Signal-based resolver time-outs are unsafe on worker threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
}

void CollectHeadersInto(CURL* easy, curl_slist* requestHeaders, HttpResult& result) {
  // Curl does not copy the list, so the caller must keep it alive until the transfer has ended.
  if (requestHeaders != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, requestHeaders);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &result.Headers);
}

bool Cancelled(const HttpRequest& request) { return request.Cancel != nullptr && request.Cancel->load(); }

// Drives the transfer in short slices so a cancellation is noticed promptly; returns the
// transfer's own outcome, or CURLE_ABORTED_BY_CALLBACK when cancelled.
CURLcode Drive(CURL* easy, const HttpRequest& request) {
  MultiHandle multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
  // Leaving the loop through its condition means cancelled, so that is the starting value; both
  // breaks overwrite it first.
  CURLcode outcome = CURLE_ABORTED_BY_CALLBACK;
  int running = 1;
  while (!Cancelled(request)) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      outcome = CURLE_OUT_OF_MEMORY;  // the multi layer fails only for memory or internal faults
      break;
    }
    if (running == 0) {
      int queued = 0;
      CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
      // The multi handle holds a single transfer, so once nothing is running the first message is
      // that transfer's result.
      outcome = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_RECV_ERROR;
      break;
    }
    // Returns early when a socket becomes active, so the slice delays only the check for
    // cancellation, not the data.
    curl_multi_poll(multi.get(), nullptr, 0, kPollSliceMs, nullptr);
  }
  // The easy handle belongs to the caller and outlives `multi`, so it is detached before `multi`
  // is destroyed on return.
  curl_multi_remove_handle(multi.get(), easy);
  return outcome;
}

std::string DescribeFailure(const HttpRequest& request, CURLcode code, const BodyBuffer& body, const char* errorText) {
  const std::string& url = request.Url;
  if (code == CURLE_ABORTED_BY_CALLBACK) return fmt::format("GET {} cancelled", url);
  if (code == CURLE_OPERATION_TIMEDOUT) return fmt::format("GET {} timed out after {} ms", url, request.TimeoutMs);
  // A body stopped by AppendBody reaches curl as a plain write error, so the flag is needed to
  // name the real cause.
  if (body.Overflowed || code == CURLE_FILESIZE_EXCEEDED)
    return fmt::format("GET {} failed: the body exceeds {} bytes", url, request.MaxBodyBytes);
  // The buffer starts zeroed and stays empty when curl has no detail to give; the generic text for
  // the code then stands in.
  return fmt::format("GET {} failed: {}", url, errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
}

}  // namespace

std::string HttpClient::Refusal(const HttpRequest& request) {
  if (std::string problem = WebAddress::Check(request.Url); !problem.empty()) return problem;
  if (request.TimeoutMs <= 0)
    return fmt::format("GET {} not sent: time-out {} ms is not positive", request.Url, request.TimeoutMs);
  for (const auto& [name, value] : request.Headers)
    if (!IsToken(name) || !IsSingleLine(value))
      return fmt::format("GET {} not sent: header \"{}\" is not a single-line header", request.Url, name);
  // Tested last, so a malformed request is reported as such even while offline.
  if (Network::IsForcedOffline()) return fmt::format("GET {} not sent: the network is offline", request.Url);
  return {};
}

HttpResult HttpClient::Get(const HttpRequest& request) {
  HttpResult result;
  result.Error = Refusal(request);
  if (!result.Error.empty()) return result;
  // A null handle covers both a failed global start and a failed curl_easy_init.
  EasyHandle easy(CurlReady() ? curl_easy_init() : nullptr);
  if (!easy) {
    result.Error = fmt::format("GET {} failed: libcurl could not start", request.Url);
    return result;
  }
  BodyBuffer body;
  body.Cap = request.MaxBodyBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  Configure(easy.get(), request, body, errorText);
  HeaderList headers = RequestHeaders(request);
  CollectHeadersInto(easy.get(), headers.get(), result);
  CURLcode code = Drive(easy.get(), request);
  // Read even after a failure, so an answer cut short still reports its status; without any answer
  // it stays 0.
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.Status);
  result.Body = std::move(body.Bytes);
  // A transfer failure takes precedence over the status. A 304 lies outside 200 to 299, so it
  // returns with Ok false and an Error, and Status tells it apart.
  if (code != CURLE_OK)
    result.Error = DescribeFailure(request, code, body, errorText);
  else if (result.Status < 200 || result.Status > 299)
    result.Error = fmt::format("GET {} answered HTTP {}", request.Url, result.Status);
  // Every failure path fills Error, so Ok follows from it and the two cannot disagree.
  result.Ok = result.Error.empty();
  return result;
}

HttpResult HttpClient::GetText(const std::string& url, int timeoutMs) {
  HttpRequest request;
  request.Url = url;
  request.TimeoutMs = timeoutMs;
  HttpResult result = Get(request);
  if (!result.Ok) Log::Warning("Net", result.Error);
  return result;
}

}  // namespace engine
