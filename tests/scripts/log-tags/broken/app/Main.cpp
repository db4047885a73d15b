/*
 * Logs one message at warning level and exits with status 0.
 */
#include "engine/core/Log.h"

int main() {
  engine::Log::Warning("starting");
  return 0;
}
