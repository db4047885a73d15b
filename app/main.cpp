// warden: parses the flags, builds the engine and runs the windowed or headless driver.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/net/Network.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/SdlDriver.h"

int main(int argc, char** argv) {
  using namespace warden::app;
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "warden: %s\n", parsed.error.c_str());
    return 2;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.seed) engine::Random::Seed(*options.seed);
  engine::Network::SetForcedOffline(options.offline);

  engine::Engine engine;
  if (!options.headless) {
    engine::SdlDriverSettings settings;
    settings.ScreenshotPath = options.screenshot;
    // The screenshot is of the last frame asked for, or of the first when no count was given.
    settings.ScreenshotFrame = options.frames > 0 ? options.frames : 1;
    engine::SdlDriver driver(settings);
    return driver.Run(engine, options.frames);
  }
  engine::HeadlessDriver driver;
  return driver.Run(engine, options.frames);
}
