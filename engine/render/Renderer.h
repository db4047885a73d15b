#pragma once
// The engine's renderer: draws every camera at FramePhase::Render, applies the image effects,
// draws the UI (world-space canvases in the scene, screen-space ones on top) and presents.
// Without a GL context (headless) it draws nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class ImageEffects;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RenderSettings;
class Terrain;
class UiRenderer;

class Renderer : public Service {
 public:
  /// Made by Engine::GetService; it draws nothing until a driver attaches a context.
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// Driver use: a GL 3.3 context is current and the screen is `width` × `height` pixels.
  void AttachContext(int width, int height);
  /// Driver use: the context is about to go; frees what the renderer holds on the GPU.
  void DetachContext();
  /// Whether frames are drawn.
  bool HasContext() const { return _attached; }
  /// The drawable size changed (pixels, each at least 1).
  void Resize(int width, int height);
  /// The picture's size in pixels.
  int ScreenWidth() const { return _width; }
  int ScreenHeight() const { return _height; }

  /// Draws at FramePhase::Render.
  void OnPhase(FramePhase phase) override;
  /// Draws one frame now (the Render phase calls this).
  void RenderFrame();
  /// Draw calls and triangles of the last frame.
  const RenderStats& Stats() const { return _stats; }

  /// The last frame as presented, row 0 at the top; empty before the first frame or without a context.
  PixelBuffer ReadScreen();
  /// Writes the last frame as a PNG; false (with a logged error) when there is none or it cannot be written.
  bool SaveScreenshot(const std::string& path);
  /// Forgets every GPU copy (after a lost context); meshes, textures, targets and shaders are
  /// made again from their CPU copies on next use.
  void RebuildGpuResources();
  /// Sun shadows on or off (on by default).
  void SetShadowsEnabled(bool enabled) { _shadowsEnabled = enabled; }

 private:
  struct Sun {
    Vector3 Direction{0, -1, 0};
    Vector3 Color{0};
    bool Shadows = false;
  };
  // What one frame draws, found in one walk over the scene; kept so a steady frame allocates nothing.
  struct FrameObjects {
    std::vector<Camera*> Cameras;  // active and enabled, off-screen ones first, then by depth
    std::vector<Light*> Lights;
    std::vector<MeshRenderer*> Meshes;
    std::vector<Terrain*> Terrains;
    std::vector<LineRenderer*> Lines;
    std::vector<ParticleSystem*> Particles;
    std::vector<Canvas*> Canvases;  // active root canvases
  };
  struct Candidate {
    MeshRenderer* Renderer;
    Matrix4 Model;
    float Distance;
  };
  void GatherObjects();
  void AddCamera(Camera* camera);
  Sun FindSun() const;
  RenderSettings& Settings() const;
  void DrawShadows(const Sun& sun, const Camera& view);
  void DrawCamera(Camera& camera, RenderTexture& target, const Sun& sun);
  void DrawSky(const Matrix4& viewProjection);
  void SetLitUniforms(const Camera& camera, const Matrix4& viewProjection, const Sun& sun);
  void DrawLines(const Camera& camera, const Vector3& cameraPosition);
  void DrawParticles(const Camera& camera);
  void ApplyEffects(ImageEffects& effects);
  void Present();
  void BindEmptyVertexArray();

  Engine& _engine;
  bool _attached = false;
  bool _shadowsEnabled = true;
  bool _frameReady = false;
  int _width = 1, _height = 1;
  RenderStats _stats;
  RenderTexture _scene{1, 1};
  RenderTexture _effects{1, 1};
  RenderTexture* _final = &_scene;
  ShadowMap _shadowMap;
  bool _shadowsDrawn = false;
  DrawBatches _batches;
  FrameObjects _objects;
  std::vector<Candidate> _visible;
  Shader _lit, _shadow, _sky, _effectsShader;
  DynamicMesh _lines, _alphaParticles, _additiveParticles;
  unsigned _emptyVertexArray = 0;
  int _emptyVertexArrayGeneration = 0;
  std::unique_ptr<UiRenderer> _ui;
};

}  // namespace engine
