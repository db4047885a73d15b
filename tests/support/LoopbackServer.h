#pragma once
// An HTTP (or HTTPS, with a certificate no one trusts) server on 127.0.0.1 and a free port,
// serving routes the test sets up.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/Network.h"
#include "tests/support/SelfSignedCertificate.h"

namespace nettest {

class LoopbackServer {
 public:
  enum class Scheme { Http, SelfSignedHttps };

  explicit LoopbackServer(Scheme scheme = Scheme::Http)
      : _scheme(scheme), _server(MakeServer(scheme)), _port(_server->bind_to_any_port("127.0.0.1")) {
    AddSlowRoute("/slow", std::chrono::seconds(10), "late");
    _server->set_logger([this](const httplib::Request&, const httplib::Response&) { ++_requests; });
  }
  ~LoopbackServer() {
    _releaseSlow.store(true);
    _server->stop();
    if (_thread.joinable()) _thread.join();
  }

  httplib::Server& Routes() { return *_server; }
  /// A route (httplib pattern) that answers `body` after `delay`, or at once when the server stops.
  void AddSlowRoute(const std::string& pattern, std::chrono::milliseconds delay, std::string body) {
    // Waits on a flag instead of sleeping, so tear-down is never held up.
    _server->Get(pattern, [this, delay, body](const httplib::Request&, httplib::Response& response) {
      auto until = std::chrono::steady_clock::now() + delay;
      while (!_releaseSlow.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.set_content(body, "text/plain");
    });
  }
  /// Starts serving; call after adding routes.
  void Start() {
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::string Url(const std::string& path) const {
    return (_scheme == Scheme::Http ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(_port) + path;
  }
  /// Requests answered so far.
  int Requests() const { return _requests.load(); }

 private:
  static std::unique_ptr<httplib::Server> MakeServer(Scheme scheme) {
    if (scheme == Scheme::Http) return std::make_unique<httplib::Server>();
    SelfSignedCertificate certificate;  // the server keeps its own references
    return std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key());
  }

  Scheme _scheme;
  std::unique_ptr<httplib::Server> _server;
  int _port;
  std::atomic<bool> _releaseSlow{false};
  std::atomic<int> _requests{0};
  std::thread _thread;
};

/// Forces the network offline for its lifetime.
class OfflineScope {
 public:
  OfflineScope() { engine::Network::SetForcedOffline(true); }
  ~OfflineScope() { engine::Network::SetForcedOffline(false); }
};

/// Counts the device as reachable for its lifetime, so loopback tests run on hosts without a
/// network interface.
class OnlineScope {
 public:
  OnlineScope() { engine::Network::SetForcedOnline(true); }
  ~OnlineScope() { engine::Network::SetForcedOnline(false); }
};

}  // namespace nettest
