/*
 * Runs ImageDownload against a loopback HTTP server and checks how a download ends: decoded
 * pixels, a failure that is logged, an immediate refusal, or a cancellation. A test builds a
 * download, polls IsDone() where a worker is involved, and then reads Result(). The last test
 * feeds bytes straight to the decoder and needs no server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/net/ImageDecoder.h"
#include "engine/net/ImageDownload.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestPictures.h"

using namespace engine;
using nettest::LoopbackServer;

namespace {

class ImageDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _server.Routes().Get("/banner.png", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(nettest::SolidPng(6, 3, 0x3366ccffu), "image/png");
    });
    // Forty bytes keep the PNG signature and header chunk (8 + 25 bytes) but cut the file off
    // before its end, so the HTTP exchange succeeds and the decoder has to fail.
    _server.Routes().Get("/corrupt.png", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(nettest::SolidPng(6, 3, 0x3366ccffu).substr(0, 40), "image/png");
    });
    _server.Start();
  }

  // Polls like a frame loop would, giving up after a generous bound.
  static void WaitUntilDone(ImageDownload& download) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!download.IsDone() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A failed ASSERT leaves this helper alone, not the calling test, and it compiles only in a
    // function returning void.
    ASSERT_TRUE(download.IsDone()) << download.Url();
  }

  LoopbackServer _server;
};

}  // namespace

TEST_F(ImageDownloadTest, ServedPngDecodesToItsSizeAndColour) {
  ImageDownload download(_server.Url("/banner.png"));
  WaitUntilDone(download);
  const ImageResult& r = download.Result();
  ASSERT_TRUE(r.Ok) << r.Error;
  EXPECT_EQ(r.Image.Width, 6);
  EXPECT_EQ(r.Image.Height, 3);
  // Four bytes per pixel: 6 x 3 x 4 = 72. The colour 0x3366ccff comes out as red 0x33, green 0x66,
  // blue 0xcc, alpha 0xff.
  ASSERT_EQ(r.Image.Pixels.size(), 6u * 3u * 4u);
  EXPECT_EQ(r.Image.Pixels[0], 0x33);
  EXPECT_EQ(r.Image.Pixels[1], 0x66);
  EXPECT_EQ(r.Image.Pixels[2], 0xcc);
  EXPECT_EQ(r.Image.Pixels.back(), 0xff);
}

TEST_F(ImageDownloadTest, FailuresNameTheAddressAndAreLoggedOnce) {
  struct Case {
    const char* path;
    const char* cause;
  };
  const Case cases[] = {
      {"/corrupt.png", "could not be decoded"},
      {"/missing.png", "answered HTTP 404"},
  };
  for (const Case& c : cases) {
    // A capture per case keeps the earlier case's message out of the count below.
    LogCapture log;
    ImageDownload download(_server.Url(c.path));
    WaitUntilDone(download);
    // Asking again after completion must not log the failure a second time.
    download.IsDone();
    const ImageResult& r = download.Result();
    EXPECT_FALSE(r.Ok) << c.path;
    EXPECT_NE(r.Error.find(_server.Url(c.path)), std::string::npos) << r.Error;
    EXPECT_NE(r.Error.find(c.cause), std::string::npos) << r.Error;
    EXPECT_EQ(log.Count(r.Error), 1);
  }
}

TEST_F(ImageDownloadTest, RefusedDownloadsAreDoneAtOnceWithoutAWorker) {
  {
    // Must end before the next case, so that the bad scheme is refused for its own sake and not
    // for being offline.
    nettest::OfflineScope offline;
    ImageDownload download(_server.Url("/banner.png"));
    EXPECT_TRUE(download.IsDone());
    EXPECT_NE(download.Result().Error.find("offline"), std::string::npos);
  }
  ImageDownload badScheme("javascript:alert(1)");
  EXPECT_TRUE(badScheme.IsDone());
  EXPECT_EQ(badScheme.Result().Error,
            "refused address \"javascript:alert(1)\": scheme \"javascript\" is not http or https");
  EXPECT_EQ(_server.Requests(), 0);
}

TEST_F(ImageDownloadTest, DestroyingOrCancellingARunningDownloadIsPromptAndSafe) {
  auto start = std::chrono::steady_clock::now();
  {
    // The route holds its answer for up to 10 s, so finishing this block within 2 s shows that the
    // destructor does not wait for the response.
    auto download = std::make_unique<ImageDownload>(_server.Url("/slow"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(download->IsDone());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  ImageDownload cancelled(_server.Url("/slow"));
  // Cancelling may take a moment to show, so the result is still polled for.
  cancelled.Cancel();
  WaitUntilDone(cancelled);
  EXPECT_EQ(cancelled.Result().Error, "GET " + _server.Url("/slow") + " cancelled");
}

TEST(ImageDecoder, RefusesOversizedAndEmptyPictures) {
  ImageResult wide = ImageDecoder::Decode(nettest::SolidPng(ImageDecoder::MaxDimension + 1, 1, 0xffffffffu), "wide");
  EXPECT_FALSE(wide.Ok);
  EXPECT_EQ(wide.Error, "picture wide is 4097x1, larger than 4096x4096");
  EXPECT_TRUE(wide.Image.Pixels.empty());

  // The limit is inclusive: 4096 passes where 4097 was refused above.
  ImageResult edge = ImageDecoder::Decode(nettest::SolidPng(ImageDecoder::MaxDimension, 1, 0xffffffffu), "edge");
  EXPECT_TRUE(edge.Ok) << edge.Error;

  ImageResult empty = ImageDecoder::Decode("", "nothing");
  EXPECT_FALSE(empty.Ok);
  EXPECT_EQ(empty.Error, "picture nothing could not be decoded: 0 bytes");
}
