#pragma once
// A hidden GL window shared by the render tests, a fresh engine per test and a camera looking along +Z.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine::testing {

inline bool Near(const Color& a, const Color& b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(const Color& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int Width = 160;
  static constexpr int Height = 120;
  static inline const Color SkyColor{0.2f, 0.4f, 0.8f, 1};

  static void SetUpTestSuite();
  static void TearDownTestSuite() { _window.reset(); }

  void SetUp() override;
  /// Options the fixture draws with: colours come out as lit, so pixels can be checked against
  /// them; tests of the tone map and bloom switch those on.
  static RenderOptions PlainOptions();

  /// An unlit box of `color` (unless `lit`), one unit wide, at `position`.
  MeshRenderer* AddBox(const Vector3& position, const Color& color, bool lit = false, Vector3 size = Vector3(1));
  /// Runs one frame and returns the picture.
  PixelBuffer Frame();

  Engine engine;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  RenderSettings* settings = nullptr;

 private:
  static inline std::unique_ptr<SdlWindow> _window;
  static inline std::string _error;
};

}  // namespace engine::testing
