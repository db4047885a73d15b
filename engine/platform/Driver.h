#pragma once
// The platform seam: a driver feeds an engine real or fixed frame times and platform events.
namespace engine {

class Engine;

class Driver {
 public:
  virtual ~Driver() = default;
  /// Runs frames until the engine asks to quit or `maxFrames` (> 0) frames ran. Returns an exit status.
  virtual int Run(Engine& engine, int maxFrames) = 0;
};

}  // namespace engine
