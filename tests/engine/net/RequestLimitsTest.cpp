/*
 * Checks the limits a caller can set per request or per picture, mostly at the last accepted value
 * and the first refused one. Redirects and body size are set on the HttpRequest, picture size and
 * format on ImageLimits, and ImageDownload applies both sets in one go. The final test covers how
 * the forced network states combine.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/ImageDecoder.h"
#include "engine/net/ImageDownload.h"
#include "engine/net/Network.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {

// Encodes a grey picture as BMP in memory. The writer takes a plain function pointer, so the
// string travels through the context argument, and appending copes with output that arrives in
// several pieces.
std::string SolidBmp(int width, int height) {
  std::string pixels(static_cast<std::size_t>(width) * height * 4, '\x7f');
  std::string file;
  stbi_write_bmp_to_func(
      [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
      &file, width, height, 4, pixels.data());
  return file;
}

}  // namespace

TEST(RequestLimits, RedirectCountIsPerRequest) {
  nettest::LoopbackServer server;
  // /hop/N redirects N times before answering.
  server.Routes().Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    // /hop/2 leads to /hop/1 and then /hop/0, which answers, so N is exactly the number of
    // redirects followed.
    int left = std::stoi(request.matches[1]);
    if (left == 0)
      response.set_content("end", "text/plain");
    else
      response.set_redirect("/hop/" + std::to_string(left - 1));
  });
  server.Start();
  struct Case {
    long maxRedirects;
    int hops;
    bool ok;
  } cases[] = {{3, 3, true}, {3, 4, false}, {0, 0, true}, {0, 1, false}};
  // With three allowed, /hop/3 still arrives and /hop/4 fails on its fourth redirect. Zero means
  // follow none, not unlimited.
  for (const Case& c : cases) {
    HttpRequest request;
    request.Url = server.Url("/hop/" + std::to_string(c.hops));
    request.TimeoutMs = 3000;
    request.MaxRedirects = c.maxRedirects;
    HttpResult result = HttpClient::Get(request);
    EXPECT_EQ(result.Ok, c.ok) << c.maxRedirects << " / " << c.hops << ": " << result.Error;
  }
}

TEST(RequestLimits, DecoderLimitsRefuseFormatAndSize) {
  // Sides up to 64 pixels, and nothing but PNG or JPEG.
  ImageLimits strict{64, true};
  EXPECT_TRUE(ImageDecoder::Decode(nettest::SolidPng(64, 2, 0xffffffffu), "edge", strict).Ok);
  EXPECT_TRUE(ImageDecoder::Decode(SolidBmp(2, 2), "bmp").Ok) << "default limits take any stb format";

  ImageResult bmp = ImageDecoder::Decode(SolidBmp(2, 2), "pic.bmp", strict);
  EXPECT_FALSE(bmp.Ok);
  EXPECT_EQ(bmp.Error, "picture pic.bmp is neither PNG nor JPEG");
  // Height is checked as well as width: 65 is one over the limit.
  ImageResult tall = ImageDecoder::Decode(nettest::SolidPng(1, 65, 0xffffffffu), "tall", strict);
  EXPECT_FALSE(tall.Ok);
  EXPECT_EQ(tall.Error, "picture tall is 1x65, larger than 64x64");
}

TEST(RequestLimits, DownloadAppliesRequestAndPictureLimits) {
  nettest::LoopbackServer server;
  server.Routes().Get("/big.png", [](const httplib::Request&, httplib::Response& r) {
    r.set_content(nettest::SolidPng(40, 40, 0x102030ffu), "image/png");
  });
  server.Start();
  struct Case {
    std::size_t maxBytes;
    int maxDimension;
    bool ok;
  } cases[] = {{1 << 20, 40, true}, {1 << 20, 39, false}, {20, 40, false}};
  // The 40x40 picture passes at a limit of 40 and fails at 39. Twenty bytes is less than a PNG's
  // signature and header, so that case fails on body size although the dimensions would fit.
  for (const Case& c : cases) {
    HttpRequest request;
    request.Url = server.Url("/big.png");
    request.TimeoutMs = 3000;
    request.MaxBodyBytes = c.maxBytes;
    ImageDownload download(request, ImageLimits{c.maxDimension, true});
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!download.IsDone() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(download.IsDone());
    EXPECT_EQ(download.Result().Ok, c.ok) << c.maxBytes << " / " << c.maxDimension << ": " << download.Result().Error;
  }
}

TEST(RequestLimits, ForcedOnlineIsReachableUnlessForcedOffline) {
  {
    nettest::OnlineScope online;
    EXPECT_TRUE(Network::IsReachable());
    // While both scopes are alive, forced offline wins.
    nettest::OfflineScope offline;
    EXPECT_FALSE(Network::IsReachable());
  }
  // With nothing forced, the answer follows the machine's real interfaces, so this holds with or
  // without a network.
  EXPECT_EQ(Network::IsReachable(), Network::HasActiveInterface());
}
