#pragma once
// An HTTP (or HTTPS, with a certificate no one trusts) server on 127.0.0.1 and a free port,
// serving routes the test sets up.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "SelfSignedCertificate.h"
#include "engine/net/Network.h"

namespace nettest {

class LoopbackServer {
 public:
  enum class Scheme { Http, SelfSignedHttps };

  explicit LoopbackServer(Scheme scheme = Scheme::Http)
      : _scheme(scheme), _server(MakeServer(scheme)), _port(_server->bind_to_any_port("127.0.0.1")) {
    // A slow route waits on this instead of sleeping, so tear-down is never held up.
    _server->Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!_releaseSlow.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.set_content("late", "text/plain");
    });
    _server->set_logger([this](const httplib::Request&, const httplib::Response&) { ++_requests; });
  }
  ~LoopbackServer() {
    _releaseSlow.store(true);
    _server->stop();
    if (_thread.joinable()) _thread.join();
  }

  httplib::Server& Routes() { return *_server; }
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

}  // namespace nettest
