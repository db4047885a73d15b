// warden: parses the flags and runs the game.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "engine/platform/EntryPoint.h"

int main(int argc, char** argv) {
  using namespace warden::app;
  // Past a file-size limit a write should fail and be reported by whoever wrote, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "warden: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  return Application(std::move(parsed.options)).Run();
}
