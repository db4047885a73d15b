#pragma once
// The engine's renderer: draws every camera at FramePhase::Render into a multisampled picture
// that keeps light brighter than white, finishes it (bloom, tone map, colour grade, the image
// effects; a picture with none of them is drawn as it is), draws the UI (world-space canvases in the scene,
// screen-space ones on top) and presents. Without a GL context (headless) it draws nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/LitShaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderOptions.h"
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
class PointLight;
class RenderSettings;
class Terrain;
class UiRenderer;

class Renderer : public Service {
 public:
  /// Made by Engine::GetService; it draws nothing until a driver attaches a context.
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  /// Driver use: a GL 3.3 or GLES 3.0 context is current and the screen is `width` × `height` pixels.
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
  /// How much work a frame may take (RenderOptions::High by default); read every frame.
  void SetOptions(const RenderOptions& options) { _options = options; }
  const RenderOptions& Options() const { return _options; }
  /// The scene picture's size in pixels: the screen's at the render scale.
  int SceneWidth() const { return _sceneWidth; }
  int SceneHeight() const { return _sceneHeight; }
  /// Samples per pixel of the last frame's scene picture (1 when multisampling is off or not offered).
  int SceneSamples() const { return _sceneSamples; }
  /// Point lights lit with per frame: the nearest to the camera.
  static constexpr int MaxPointLights = 8;

 private:
  struct Sun {
    Vector3 Direction{0, -1, 0};
    Vector3 Color{0};
    bool Shadows = false;
  };
  // What one frame draws, read from the lists the components keep; kept so a steady frame allocates nothing.
  struct FrameObjects {
    std::vector<Camera*> Cameras;  // active and enabled, off-screen ones first, then by depth
    std::vector<Light*> Lights;
    std::vector<PointLight*> PointLights;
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
  template <class T>
  const std::vector<T*>& Active();
  void GatherObjects();
  void AddCamera(Camera* camera);
  Sun FindSun() const;
  RenderSettings& Settings() const;
  void DrawShadows(const Sun& sun, const Camera& view);
  void DrawCamera(Camera& camera, RenderTexture& target, const Sun& sun);
  void DrawSky(const Matrix4& viewProjection, const Sun& sun);
  void SetPointLights(const Vector3& eye);
  void DrawBloom();
  void FullScreenPass(RenderTexture& into, unsigned source);
  void SetLitUniforms(Shader& lit) const;
  void DrawLines(const Camera& camera, const Vector3& cameraPosition);
  void DrawParticles(const Camera& camera);
  // What the finishing pass does this frame.
  struct Finishing {
    bool Bloom = false;
    bool SmoothEdges = false;
    const ImageEffects* Effects = nullptr;  // with an effect showing
  };
  void Finish(const Finishing& finishing);
  Shader& FinishProgram(const Finishing& finishing);
  void Present();
  void BindEmptyVertexArray();
  /// Sizes the scene's targets to the screen at the render scale.
  void FitSceneTargets();

  Engine& _engine;
  bool _attached = false;
  RenderOptions _options;
  int _sceneSamples = 1;
  bool _frameReady = false;
  int _width = 1, _height = 1;
  RenderStats _stats;
  // The lit picture, multisampled and resolved; in half floats while the tone map or bloom reads it.
  RenderTexture _multisampled{1, 1, TargetFormat::Rgba16F, 4};
  RenderTexture _scene{1, 1, TargetFormat::Rgba16F};
  RenderTexture _bloom{1, 1, TargetFormat::Rgba16F}, _bloomBlur{1, 1, TargetFormat::Rgba16F};
  RenderTexture _picture{1, 1};            // finished, with the UI on top
  RenderTexture* _screenTarget = &_scene;  // where screen cameras draw this frame
  ShadowMap _shadowMap;
  bool _shadowsDrawn = false;
  DrawBatches _batches;
  FrameObjects _objects;
  std::vector<Candidate> _visible;
  // What the lit programs of the view being drawn share.
  struct Pass {
    Matrix4 ViewProjection{1};
    Sun Light;
    Vector3 Eye{0};
    int PointCount = 0;
    Vector4 PointPositions[MaxPointLights];  // xyz, range
    Vector4 PointColors[MaxPointLights];
  };
  Pass _pass;
  LitShaders _litShaders;
  Shader _shadow;
  // The sky by need: [at night][with clouds].
  Shader _sky[2][2];
  Shader _bright, _blur;
  // The finishing programs, made on first need: with image effects (1), edge smoothing (2), the
  // glitch (4), the rain (8).
  std::array<std::unique_ptr<Shader>, 16> _finish;
  struct NearLight {
    Vector4 PositionRange;
    Vector3 Color;
    float Distance;
  };
  std::vector<NearLight> _nearLights;
  DynamicMesh _lines, _alphaParticles, _additiveParticles;
  unsigned _emptyVertexArray = 0;
  int _emptyVertexArrayGeneration = 0;
  /// The scene picture's size: the screen's at the options' render scale.
  int _sceneWidth = 1, _sceneHeight = 1;
  std::unique_ptr<UiRenderer> _ui;
};

}  // namespace engine
