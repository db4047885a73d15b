/*
 * Runs the HTTP client against a server on the loopback interface, so real sockets, redirects and
 * headers are used without outside network access. The fixture registers its routes and then
 * starts the server; tests build addresses with Url() and compare the HttpResult, the log and the
 * server's request count. Failures come back as Ok false with an Error text, not as exceptions,
 * and Status stays 0 when no answer was received.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using nettest::LoopbackServer;

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = _server.Routes();
    routes.Get("/games", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(R"({"games":[]})", "application/json");
    });
    routes.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/games"); });
    routes.Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
    routes.Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
    // Sent with its length, 10000, so the client can see from the headers that it is over a
    // smaller cap.
    routes.Get("/big", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(10000, 'x'), "text/plain");
    });
    // Streamed without a length, so only the running count can stop it.
    routes.Get("/endless", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        std::string chunk(4096, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Answers 304 to a request that carries its validator back, after a redirect.
    routes.Get("/kept", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/feed"); });
    // Answers as a caching server does: a request that brings the current ETag back gets 304 and
    // no body, any other gets the content.
    routes.Get("/feed", [](const httplib::Request& q, httplib::Response& r) {
      r.set_header("ETag", "\"v2\"");
      r.set_header("Last-Modified", "Wed, 21 Oct 2026 07:28:00 GMT");
      if (q.get_header_value("If-None-Match") == "\"v2\"")
        r.status = 304;
      else
        r.set_content("fresh", "application/json");
    });
    _server.Start();
  }

  LoopbackServer _server;
};

}  // namespace

TEST_F(HttpClientTest, GetsTextBodyWithStatus) {
  LogCapture log;
  HttpResult r = HttpClient::GetText(_server.Url("/games"), 2000);
  EXPECT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.Status, 200);
  EXPECT_EQ(r.Body, R"({"games":[]})");
  EXPECT_TRUE(r.Error.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(HttpClientTest, ErrorStatusFailsKeepingStatusAndNamingTheAddress) {
  LogCapture log;
  std::string url = _server.Url("/missing");
  HttpResult r = HttpClient::GetText(url, 2000);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Status, 404);
  EXPECT_EQ(r.Error, "GET " + url + " answered HTTP 404");
  // The text in the result is also what is logged, exactly once.
  EXPECT_EQ(log.Count(r.Error), 1);
}

TEST_F(HttpClientTest, FollowsRedirectsButNotEndlesslyNorOutOfHttp) {
  HttpResult moved = HttpClient::GetText(_server.Url("/moved"), 2000);
  EXPECT_TRUE(moved.Ok) << moved.Error;
  EXPECT_EQ(moved.Body, R"({"games":[]})");

  // The server would redirect for ever, so this returns only because the client limits the number
  // of hops.
  HttpResult loop = HttpClient::GetText(_server.Url("/loop"), 2000);
  EXPECT_FALSE(loop.Ok);
  EXPECT_NE(loop.Error.find("redirect"), std::string::npos) << loop.Error;

  // The scheme has to be checked again at each hop; the first address was plain http and passed.
  HttpResult toFile = HttpClient::GetText(_server.Url("/to-file"), 2000);
  EXPECT_FALSE(toFile.Ok);
  EXPECT_NE(toFile.Error.find("\"file\""), std::string::npos) << toFile.Error;
  // "root:" is how a Unix password file usually begins, so its absence shows that the local file
  // was not read.
  EXPECT_EQ(toFile.Body.find("root:"), std::string::npos);
}

TEST_F(HttpClientTest, SlowServerTimesOutWithinTheBound) {
  auto start = std::chrono::steady_clock::now();
  HttpResult r = HttpClient::GetText(_server.Url("/slow"), 300);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Error, "GET " + _server.Url("/slow") + " timed out after 300 ms");
  // Well above the 300 ms limit to allow for a busy machine, yet low enough to show that the call
  // did not wait for the server.
  EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
}

TEST_F(HttpClientTest, BodiesOverTheCapFail) {
  for (const char* path : {"/big", "/endless"}) {
    HttpRequest request;
    request.Url = _server.Url(path);
    request.MaxBodyBytes = 1000;
    HttpResult r = HttpClient::Get(request);
    EXPECT_FALSE(r.Ok) << path;
    EXPECT_EQ(r.Error, "GET " + request.Url + " failed: the body exceeds 1000 bytes");
    // One chunk of /endless is 4096 bytes, already over the cap, so the part that goes too far
    // must not be kept in the body.
    EXPECT_LE(r.Body.size(), 1000u);
  }
}

TEST_F(HttpClientTest, RefusedRequestsTouchNoNetwork) {
  struct Case {
    std::string url;
    int timeoutMs;
    bool offline;
    std::string error;
  };
  std::string games = _server.Url("/games");
  const Case cases[] = {
      {"ftp://127.0.0.1/games", 1000, false,
       "refused address \"ftp://127.0.0.1/games\": scheme \"ftp\" is not http or https"},
      {"file:///etc/passwd", 1000, false,
       "refused address \"file:///etc/passwd\": scheme \"file\" is not http or https"},
      {games, 0, false, "GET " + games + " not sent: time-out 0 ms is not positive"},
      {games, 1000, true, "GET " + games + " not sent: the network is offline"},
  };
  for (const Case& c : cases) {
    // Optional, so that just the cases that ask for it run offline. It is in force during the
    // request and ended right after it, before the next case.
    std::optional<nettest::OfflineScope> offline;
    if (c.offline) offline.emplace();
    LogCapture log;
    HttpResult r = HttpClient::GetText(c.url, c.timeoutMs);
    offline.reset();
    EXPECT_FALSE(r.Ok) << c.url;
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Error, c.error);
    EXPECT_EQ(log.Count(c.error), 1);
  }
  // The counter shows that the refusals came before any connection; an error text alone would not
  // prove that.
  EXPECT_EQ(_server.Requests(), 0);
}

TEST_F(HttpClientTest, ValidatorsGoOutAndComeBackFromTheLastAnswer) {
  HttpRequest request;
  request.Url = _server.Url("/kept");
  HttpResult first = HttpClient::Get(request);
  ASSERT_TRUE(first.Ok) << first.Error;
  EXPECT_EQ(first.Body, "fresh");
  // Sent as "ETag" and read as "etag": header names are matched without regard to case.
  EXPECT_EQ(first.Header("etag"), "\"v2\"") << "the redirect's own headers are dropped";
  EXPECT_EQ(first.Header("Last-Modified"), "Wed, 21 Oct 2026 07:28:00 GMT");
  // Location came with the redirect alone. A header the last answer did not have reads as an empty
  // string.
  EXPECT_EQ(first.Header("Location"), "");

  // The request goes to /kept again, so the validator has to be sent on to /feed after the
  // redirect, or the answer would be 200.
  request.Headers = {{"If-None-Match", first.Header("ETag")}};
  HttpResult again = HttpClient::Get(request);
  // 304 counts as not Ok although nothing went wrong. A caller that keeps a copy has to look at
  // Status before treating the result as a failure.
  EXPECT_FALSE(again.Ok);
  EXPECT_EQ(again.Status, 304);
  EXPECT_TRUE(again.Body.empty());
}

TEST_F(HttpClientTest, HeadersThatCouldAddHeadersAreRefused) {
  // A line break inside a value would end the header and start another, and a space is not allowed
  // in a header name. Both are refused before anything is sent.
  for (auto [name, value] : {std::pair{"If-None-Match", "\"a\"\r\nX-Evil: 1"}, std::pair{"Bad Name", "1"}}) {
    HttpRequest request;
    request.Url = _server.Url("/games");
    request.Headers = {{name, value}};
    HttpResult r = HttpClient::Get(request);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, "GET " + request.Url + " not sent: header \"" + name + "\" is not a single-line header");
  }
  EXPECT_EQ(_server.Requests(), 0);
}

TEST(Network, ForcedOfflineIsUnreachable) {
  {
    nettest::OfflineScope offline;
    EXPECT_TRUE(Network::IsForcedOffline());
    EXPECT_FALSE(Network::IsReachable());
  }
  EXPECT_FALSE(Network::IsForcedOffline());
  // The expected value is asked of the machine, so the test holds with or without a network.
  EXPECT_EQ(Network::IsReachable(), Network::HasActiveInterface());
}

TEST(HttpClientTls, UntrustedCertificateIsRefused) {
  LoopbackServer server(LoopbackServer::Scheme::SelfSignedHttps);
  server.Routes().Get(
      "/games", [](const httplib::Request&, httplib::Response& r) { r.set_content("secret list", "text/plain"); });
  server.Start();
  // The fixture does serve HTTPS to a client that skips verification...
  httplib::Client careless(server.Url(""));
  careless.enable_server_certificate_verification(false);
  auto served = careless.Get("/games");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->body, "secret list");
  // ...but never to ours.
  HttpResult r = HttpClient::GetText(server.Url("/games"), 3000);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Body.empty());
  // The error must name the certificate, so that a time-out or a failed connection cannot pass for
  // a refusal.
  EXPECT_NE(r.Error.find("certificate"), std::string::npos) << r.Error;
}
