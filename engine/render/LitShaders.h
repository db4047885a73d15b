#pragma once
// The lit program built once for each combination of material features it is asked for, each
// doing only the work its surfaces need: a software rasteriser runs both sides of a branch, so a
// feature switched off by a uniform costs as much as one switched on.
#include <array>
#include <functional>
#include <memory>

#include "engine/render/Shader.h"

namespace engine {

class LitShaders {
 public:
  enum Feature : unsigned {
    Textured = 1,
    Triplanar = 2,
    MacroVariation = 4,
    NormalMap = 8,
    Unlit = 16,
    /// The sun's shadow map is read (a pass feature: lit programs only).
    Shadows = 32,
    /// Several filtered shadow taps instead of one.
    SoftShadows = 64,
  };
  static constexpr unsigned Combinations = 128;

  /// Starts a pass over one view: every lit program it uses also has `passFeatures` (Shadows,
  /// SoftShadows), and `setPassUniforms` is called on each program the first time the pass makes
  /// it current (camera, sun, fog, lights …).
  void BeginPass(unsigned passFeatures, std::function<void(Shader&)> setPassUniforms);
  /// Makes the program of `features` (Feature bits) current, built on first use; null when it does not build.
  Shader* Use(unsigned features);

 private:
  std::array<std::unique_ptr<Shader>, Combinations> _programs;
  std::array<int, Combinations> _passOf{};
  int _pass = 0;
  unsigned _passFeatures = 0;
  std::function<void(Shader&)> _setPassUniforms;
};

}  // namespace engine
