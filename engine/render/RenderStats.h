#pragma once
// What one frame cost the GPU: draw calls and triangles submitted.
namespace engine {

struct RenderStats {
  /// Draw calls submitted, shadow and effect passes included.
  int DrawCalls = 0;
  /// Triangles submitted (each instance counted).
  int Triangles = 0;
};

}  // namespace engine
