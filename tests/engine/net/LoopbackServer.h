#pragma once
// An HTTP server on 127.0.0.1 and a free port, serving routes the test sets up.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/net/Network.h"

namespace nettest {

class LoopbackServer {
 public:
  LoopbackServer() {
    _port = _server.bind_to_any_port("127.0.0.1");
    // A slow route waits on this instead of sleeping, so tear-down is never held up.
    _server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!_releaseSlow.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.set_content("late", "text/plain");
    });
    _server.set_logger([this](const httplib::Request&, const httplib::Response&) { ++_requests; });
  }
  ~LoopbackServer() {
    _releaseSlow.store(true);
    _server.stop();
    if (_thread.joinable()) _thread.join();
  }

  httplib::Server& Routes() { return _server; }
  /// Starts serving; call after adding routes.
  void Start() {
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  /// Requests answered so far.
  int Requests() const { return _requests.load(); }

 private:
  httplib::Server _server;
  int _port = 0;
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
