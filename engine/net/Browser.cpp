/*
 * Checks an address, then starts xdg-open through a replaceable launcher. Open and SetLauncher
 * share the launcher held in CurrentLauncher, which is created on first use.
 */
#include "engine/net/Browser.h"

#include "engine/core/Log.h"
#include "engine/net/ProcessLauncher.h"
#include "engine/net/WebAddress.h"

namespace engine {
namespace {

Browser::Launcher& CurrentLauncher() {
  static Browser::Launcher launcher = ProcessLauncher::Spawn;
  return launcher;
}

}  // namespace

bool Browser::Open(std::string_view url) {
  if (std::string problem = WebAddress::Check(url); !problem.empty()) {
    Log::Error("Net", "browser not opened: " + problem);
    return false;
  }
  std::string error;
  if (!CurrentLauncher()({"xdg-open", std::string(url)}, error)) {
    Log::Error("Net", "browser not opened for " + std::string(url) + ": " + error);
    return false;
  }
  return true;
}

Browser::Launcher Browser::SetLauncher(Launcher launcher) {
  Launcher previous = std::move(CurrentLauncher());
  // The launcher was just moved from, so it must be given a new value here before Open can call it
  // again.
  CurrentLauncher() = launcher ? std::move(launcher) : Launcher(ProcessLauncher::Spawn);
  return previous;
}

}  // namespace engine
