#include "engine/net/ProcessLauncher.h"

#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// The child starts with no blocked signals, whatever our threads had blocked.
bool SetCleanSignalMask(posix_spawnattr_t& attributes) {
  sigset_t none;
  sigemptyset(&none);
  return posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
         posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK) == 0;
}

}  // namespace

bool ProcessLauncher::Spawn(const std::vector<std::string>& argv, std::string& error) {
  if (argv.empty() || argv.front().empty()) {
    error = "no program to start";
    return false;
  }
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) {
    error = fmt::format("could not start {}: spawn attributes unavailable", argv.front());
    return false;
  }
  pid_t child = 0;
  int status = SetCleanSignalMask(attributes)
                   ? posix_spawnp(&child, arguments.front(), nullptr, &attributes, arguments.data(), environ)
                   : EINVAL;
  posix_spawnattr_destroy(&attributes);
  if (status != 0) {
    error = fmt::format("could not start {}: {}", argv.front(), std::strerror(status));
    return false;
  }
  // Reaped in the background so the program neither waits for the browser nor leaves a zombie.
  // Without a thread to spare the child still runs; it only stays a zombie until we exit.
  try {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  } catch (const std::system_error&) {
  }
  return true;
}

}  // namespace engine
