#pragma once
// What one frame cost the GPU: draw calls and triangles submitted.
namespace engine {

struct RenderStats {
  int DrawCalls = 0;
  int Triangles = 0;
};

}  // namespace engine
