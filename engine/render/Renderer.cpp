/*
 * Draws one frame from the active scene objects and copies it to the window. RenderFrame gathers
 * the objects, draws the sun's shadow map, then lets each due camera draw solid things, sky,
 * world-space UI and see-through things in that order. The result is resolved if multisampled,
 * finished with bloom, effects and tone mapping if wanted, overlaid with the screen UI and
 * presented. DrawCamera fills _pass, which the lit shaders read through SetLitUniforms, so it must
 * be filled before a lit pass begins. GL names are tied to a generation number that advances when
 * a context is lost.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuGeneration.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Terrain.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"

namespace engine {
namespace {

// Texture corners of a ribbon piece or a particle, in AppendQuad's order.
constexpr Vector2 kQuadUvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

Vector3 Rgb(const Color& c, float scale = 1) { return Vector3(c.r, c.g, c.b) * scale; }

// Scene order: the order the objects were made in.
bool CreatedBefore(const Component* a, const Component* b) {
  return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
}

bool Shown(const Component& c, const Camera& camera) {
  return c.gameObject()->ActiveInHierarchy() && camera.CullingMask.Contains(c.gameObject()->Layer);
}

// A world-space bounding sphere of a mesh under `model`.
std::pair<Vector3, float> Bounds(const Mesh& mesh, const Matrix4& model) {
  const Vector3 centre = Vector3(model * Vector4((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f, 1));
  // The largest axis scale keeps the sphere around the mesh under uneven scaling: a unit cube
  // scaled by (1, 2, 1) gets radius 0.87 × 2 = 1.73.
  const float scale =
      std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
  return {centre, glm::length(mesh.BoundsMax() - mesh.BoundsMin()) * 0.5f * scale};
}

std::string FinishSource(bool effects, bool smoothEdges, bool glitch, bool rain) {
  return std::string(effects ? "#define IMAGE_EFFECTS\n" : "") + (smoothEdges ? "#define SMOOTH_EDGES\n" : "") +
         (glitch ? "#define WITH_GLITCH\n" : "") + (rain ? "#define WITH_RAIN\n" : "") +
         BuiltinShaders::EffectsFragment();
}

std::string SkySource(bool night, bool clouds) {
  return std::string(night ? "#define NIGHT\n" : "") + (clouds ? "#define CLOUDS\n" : "") +
         BuiltinShaders::SkyFragment();
}

}  // namespace

// The sky programs are laid out as [night][clouds], the order in which DrawSky indexes them.
Renderer::Renderer(Engine& engine)
    : _engine(engine),
      _shadow("shadow", BuiltinShaders::ShadowVertex(), BuiltinShaders::ShadowFragment()),
      _sky{{{"sky", BuiltinShaders::SkyVertex(), SkySource(false, false)},
            {"sky (clouds)", BuiltinShaders::SkyVertex(), SkySource(false, true)}},
           {{"night sky", BuiltinShaders::SkyVertex(), SkySource(true, false)},
            {"night sky (clouds)", BuiltinShaders::SkyVertex(), SkySource(true, true)}}},
      _bright("bright", BuiltinShaders::FullScreenVertex(), BuiltinShaders::BrightFragment()),
      _blur("blur", BuiltinShaders::FullScreenVertex(), BuiltinShaders::BlurFragment()),
      _ui(std::make_unique<UiRenderer>(engine)) {}

Renderer::~Renderer() = default;

void Renderer::AttachContext(int width, int height) {
  // Same shaders on both kinds of context: only their version line differs.
  Shader::UseGles(!epoxy_is_desktop_gl());
  _attached = true;
  Resize(width, height);
}

void Renderer::DetachContext() {
  // Everything made under this context is now lost; later destructors must not touch GL.
  GpuGeneration::Advance();
  _attached = false;
  _frameReady = false;
}

void Renderer::Resize(int width, int height) {
  // A minimised window may report 0; at least one pixel keeps the aspect ratio from dividing by
  // zero.
  _width = std::max(1, width);
  _height = std::max(1, height);
  FitSceneTargets();
  _picture.Resize(_width, _height);
  _engine.GetService<UIScreen>().SetSize(Vector2(_width, _height));
}

// Runs every frame too, so a new RenderScale takes effect without a window resize; unchanged sizes
// leave the targets' storage alone. A 1920 × 1080 window at 0.75 gives a 1440 × 810 scene and 360
// × 202 bloom targets.
void Renderer::FitSceneTargets() {
  const float scale = std::clamp(_options.RenderScale, 0.25f, 1.0f);
  _sceneWidth = std::max(1, int(std::lround(_width * scale)));
  _sceneHeight = std::max(1, int(std::lround(_height * scale)));
  _multisampled.Resize(_sceneWidth, _sceneHeight);
  _scene.Resize(_sceneWidth, _sceneHeight);
  _bloom.Resize(_sceneWidth / 4, _sceneHeight / 4);
  _bloomBlur.Resize(_sceneWidth / 4, _sceneHeight / 4);
}

void Renderer::RebuildGpuResources() {
  GpuGeneration::Advance();
  _frameReady = false;
}

void Renderer::OnPhase(FramePhase phase) {
  if (phase == FramePhase::Render) RenderFrame();
}

void Renderer::AddCamera(Camera* camera) {
  // Off-screen cameras first, so a radar picture is ready when the screen is drawn; equal ones keep
  // their creation order.
  auto before = [](const Camera* a, const Camera* b) {
    if ((a->TargetTexture != nullptr) != (b->TargetTexture != nullptr)) return a->TargetTexture != nullptr;
    if (a->Depth != b->Depth) return a->Depth < b->Depth;
    return CreatedBefore(a, b);
  };
  // Inserting after equals into an already sorted list keeps it sorted; a lower Depth is drawn
  // earlier, so a higher one lands on top.
  std::vector<Camera*>& cameras = _objects.Cameras;
  cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), camera, before), camera);
}

template <class T>
const std::vector<T*>& Renderer::Active() {
  return _engine.GetService<ActiveComponents<T>>().Members();
}

// Copies the lists into buffers that are reused from frame to frame. Lights and meshes stay
// unsorted here because FindSun compares creation order itself and DrawCamera sorts meshes by
// distance.
void Renderer::GatherObjects() {
  // Each kind keeps its own list of what is active; a frame only reads the switches.
  FrameObjects& o = _objects;
  o.Cameras.clear();
  for (Camera* c : Active<Camera>())
    if (c->IsEnabled()) AddCamera(c);
  o.Lights.assign(Active<Light>().begin(), Active<Light>().end());
  o.PointLights.assign(Active<PointLight>().begin(), Active<PointLight>().end());
  o.Meshes.assign(Active<MeshRenderer>().begin(), Active<MeshRenderer>().end());
  o.Terrains.assign(Active<Terrain>().begin(), Active<Terrain>().end());
  // Blended and overlapping things are drawn in creation order, whenever each was switched on.
  o.Lines.assign(Active<LineRenderer>().begin(), Active<LineRenderer>().end());
  std::sort(o.Lines.begin(), o.Lines.end(), CreatedBefore);
  o.Particles.assign(Active<ParticleSystem>().begin(), Active<ParticleSystem>().end());
  std::sort(o.Particles.begin(), o.Particles.end(), CreatedBefore);
  o.Canvases.clear();
  for (Canvas* c : Active<Canvas>())
    if (c->IsEnabled() && c->IsRootCanvas()) o.Canvases.push_back(c);
  std::sort(o.Canvases.begin(), o.Canvases.end(), CreatedBefore);
}

// The earliest created enabled light is the sun, whatever order the lights were switched on in.
// Without one the result is a default Sun.
Renderer::Sun Renderer::FindSun() const {
  const Light* first = nullptr;
  for (const Light* l : _objects.Lights)
    if (l->Enabled && (!first || CreatedBefore(l, first))) first = l;
  if (!first) return {};
  return {glm::normalize(first->transform()->Forward()), Rgb(first->LightColor, first->Intensity), first->CastShadows};
}

RenderSettings& Renderer::Settings() const { return _engine.Scenes().ActiveScene().GetService<RenderSettings>(); }

// The full-screen triangle uses no vertex buffers, yet a core-profile context will not draw
// without a vertex array bound. It is made once per generation.
void Renderer::BindEmptyVertexArray() {
  if (_emptyVertexArrayGeneration != GpuGeneration::Current()) {
    glGenVertexArrays(1, &_emptyVertexArray);
    _emptyVertexArrayGeneration = GpuGeneration::Current();
  }
  glBindVertexArray(_emptyVertexArray);
}

void Renderer::RenderFrame() {
  _stats = {};
  if (!_attached) return;
  GatherObjects();
  Texture::SetAnisotropy(_options.Anisotropy);
  FitSceneTargets();
  const std::vector<Camera*>& cameras = _objects.Cameras;
  const Sun sun = FindSun();
  ImageEffects* effects = nullptr;
  const Camera* firstScreen = nullptr;
  // The first screen camera decides where shadows are fitted, while the last one with active
  // effects supplies them.
  for (Camera* c : cameras)
    if (!c->TargetTexture) {
      if (!firstScreen) firstScreen = c;
      if (auto* fx = c->GetComponent<ImageEffects>(); fx && fx->IsActiveAndEnabled()) effects = fx;
    }
  // Cleared each frame, so an early return in DrawShadows leaves the cameras lighting without a
  // shadow map.
  _shadowsDrawn = false;
  if (_options.Shadows && sun.Shadows && firstScreen) DrawShadows(sun, *firstScreen);

  // Light past white is kept only for what reads it, and a picture nothing finishes is drawn
  // straight into the finished one: a feature switched off costs nothing.
  Finishing f;
  f.Bloom = _options.Bloom && Settings().BloomStrength > 0;
  f.Effects = effects && effects->AnyActive() ? effects : nullptr;
  const TargetFormat format = f.Bloom || _options.ToneMapping ? TargetFormat::Rgba16F : TargetFormat::Rgba8;
  _multisampled.SetFormat(format);
  _scene.SetFormat(format);
  _sceneSamples = 1;
  // Samples creates the storage to learn what the driver grants, so the format must be set before
  // this.
  if (_options.EdgeSmoothing == AntiAliasing::Msaa4) _sceneSamples = _multisampled.Samples();
  // Without samples to average, the edges are smoothed in the finishing pass instead.
  f.SmoothEdges = _options.EdgeSmoothing != AntiAliasing::Off && _sceneSamples < 2;
  // A scene drawn smaller than the screen is stretched over it by the finishing pass.
  const bool scaled = _sceneWidth != _width || _sceneHeight != _height;
  const bool finishing = f.Bloom || f.SmoothEdges || f.Effects || _options.ToneMapping || scaled;
  // Skipping the finishing pass implies equal sizes, 8-bit colour and nothing left to apply, so
  // the scene can go straight into _picture.
  RenderTexture& resolved = finishing ? _scene : _picture;
  _screenTarget = _sceneSamples > 1 ? &_multisampled : &resolved;
  _screenTarget->BindForDrawing();
  // Cleared here because a sky or depth-only camera clears depth alone and would otherwise show
  // the last frame's colour.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (Camera* c : cameras)
    if (c->DueToDraw()) DrawCamera(*c, c->TargetTexture ? *c->TargetTexture : *_screenTarget, sun);
  if (_sceneSamples > 1) _multisampled.ResolveInto(resolved);
  if (finishing) Finish(f);
  // The UI goes on after finishing, at window size, so bloom, tone mapping and RenderScale do not
  // touch it.
  _picture.BindForDrawing();
  _ui->DrawScreenSpace(_objects.Canvases, _width, _height, _stats);
  _ui->EndFrame();
  Present();
  _frameReady = true;
}

// Fills the shadow map once per frame, fitted to the given camera's view. Casters are not filtered
// by its culling mask or frustum, because something out of sight can still throw a shadow into
// view.
void Renderer::DrawShadows(const Sun& sun, const Camera& view) {
  if (!_shadow.Use()) return;
  const Transform* t = view.transform();
  const auto [centre, radius] =
      ShadowMap::ViewSphere(t->Position(), t->Forward(), view.FieldOfView, float(_width) / float(_height),
                            view.NearClip, std::min(_options.ShadowDistance, view.FarClip));
  _shadowMap.SetSize(_options.ShadowMapSize);
  _shadowMap.Begin(sun.Direction, centre, radius);
  // Only casters inside the sun's box can land in the map.
  const Frustum box(_shadowMap.LightViewProj());
  _batches.Clear();
  for (MeshRenderer* mr : _objects.Meshes) {
    if (!mr->Enabled || !mr->CastShadows || !mr->MeshData) continue;
    const Matrix4 model = mr->transform()->LocalToWorldMatrix();
    const auto [centre, radius] = Bounds(*mr->MeshData, model);
    if (box.Intersects(centre, radius)) _batches.Add(*mr->MeshData, nullptr, model, &mr->BonePalette);
  }
  _shadow.Set("uLightViewProj", _shadowMap.LightViewProj());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  // The sun's view is not mirrored like a camera's, so culling "back" faces here keeps only the
  // sides facing away from the sun: half the fill, and less acne on lit faces.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the sun, more on steep surfaces, so lit faces do
  // not shadow themselves.
  glPolygonOffset(1.5f, 2.0f);
  _batches.DrawPlain(_shadow, false, _stats);
  _batches.DrawPlain(_shadow, true, _stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  _shadowsDrawn = true;
}

void Renderer::DrawSky(const Matrix4& viewProjection, const Sun& sun) {
  const RenderSettings& s = Settings();
  const float cover = std::clamp(s.CloudCover, 0.0f, 1.0f);
  Shader& sky = _sky[s.Night ? 1 : 0][cover > 0 ? 1 : 0];
  if (!sky.Use()) return;
  sky.Set("uInverseViewProj", glm::inverse(viewProjection));
  sky.Set("uSkyTop", Rgb(s.SkyTop));
  sky.Set("uSkyHorizon", Rgb(s.SkyHorizon));
  sky.Set("uSunDirection", sun.Direction);
  // A sky without a sun light shows no disc.
  sky.Set("uSunColor", sun.Color);
  // The cosine of the disc's radius, 0.99978 for 1.2 degrees; 2 lies above any cosine, so no
  // direction can reach it and the disc vanishes.
  sky.Set("uSunSize", s.SunDiscDegrees > 0 ? std::cos(s.SunDiscDegrees * Mathf::Deg2Rad) : 2.0f);
  sky.Set("uCloudCover", cover);
  sky.Set("uCloudColor", Rgb(s.CloudColor));
  sky.Set("uMoonDirection", s.MoonDirection);
  sky.Set("uTime", float(_engine.GetTime().UnscaledElapsed()));
  // Drawn at the far plane after the solid geometry, so only uncovered pixels are shaded.
  glEnable(GL_DEPTH_TEST);
  // The cleared depth equals the far plane, so a strict less-than would reject the sky everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  BindEmptyVertexArray();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.DrawCalls;
  ++_stats.Triangles;
}

// Called back by _litShaders for a pass; _pass and the shadow map must be filled in by then.
void Renderer::SetLitUniforms(Shader& lit) const {
  const RenderSettings& s = Settings();
  const Pass& p = _pass;
  lit.Set("uViewProj", p.ViewProjection);
  lit.Set("uLightViewProj", _shadowMap.LightViewProj());
  lit.Set("uShadowTexel", _shadowMap.Texel());
  lit.Set("uSunDirection", p.Light.Direction);
  lit.Set("uSunColor", p.Light.Color);
  lit.Set("uAmbient", Rgb(s.AmbientLight));
  lit.Set("uGroundAmbient", Rgb(s.GroundAmbient));
  lit.Set("uCameraPosition", p.Eye);
  // Packs mode and parameters into one vector: linear fog from 30 to 200 with the default density
  // arrives as (1, 0.01, 30, 200).
  lit.Set("uFog", Vector4(float(static_cast<int>(s.Fog)), s.FogDensity, s.FogStart, s.FogEnd));
  lit.Set("uFogColor", Rgb(s.FogColor));
  lit.Set("uTexture", 0);
  lit.Set("uShadowMap", 1);
  lit.Set("uPointCount", p.PointCount);
  if (p.PointCount == 0) return;
  lit.SetArray("uPointPositions", p.PointPositions, p.PointCount);
  lit.SetArray("uPointColors", p.PointColors, p.PointCount);
}

// Draws one camera's view into `target`. Solid things go first and write depth, the sky fills what
// they leave, and blended things come last, tested against that depth.
void Renderer::DrawCamera(Camera& camera, RenderTexture& target, const Sun& sun) {
  target.BindForDrawing();
  const float aspect = float(target.Width()) / float(target.Height());
  const Matrix4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  // glClear leaves depth untouched while depth writes are off.
  glDepthMask(GL_TRUE);
  switch (camera.ClearFlags) {
    case CameraClear::Sky:
    case CameraClear::DepthOnly:
      // Colour needs no clearing: DrawSky covers the pixels left open, and a depth-only camera
      // draws over the earlier picture.
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::SolidColor:
      glClearColor(camera.BackgroundColor.r, camera.BackgroundColor.g, camera.BackgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
  }
  _pass.ViewProjection = viewProjection;
  _pass.Light = sun;
  _pass.Eye = camera.transform()->Position();
  // Must come before BeginPass, whose callback uploads the chosen lights.
  SetPointLights(_pass.Eye);
  unsigned shadows = 0;
  if (_shadowsDrawn)
    shadows = _options.SoftShadows ? LitShaders::Shadows | LitShaders::SoftShadows : LitShaders::Shadows;
  _litShaders.BeginPass(shadows, [this](Shader& lit) { SetLitUniforms(lit); });
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _shadowsDrawn ? _shadowMap.DepthTexture() : 0);
  glActiveTexture(GL_TEXTURE0);

  // Nearest first, so the depth test rejects hidden pixels before they are shaded.
  const Frustum frustum(viewProjection);
  const Vector3 eye = camera.transform()->Position();
  // A sphere of radius r at distance d spans about r / (d tan(fov/2)) of the picture's height.
  const float pixelsPerSlope = float(target.Height()) / std::tan(camera.FieldOfView * Mathf::Deg2Rad / 2);
  _visible.clear();
  for (MeshRenderer* mr : _objects.Meshes) {
    if (!mr->Enabled || !mr->MeshData || !Shown(*mr, camera)) continue;
    const Matrix4 model = mr->transform()->LocalToWorldMatrix();
    const auto [centre, radius] = Bounds(*mr->MeshData, model);
    if (!frustum.Intersects(centre, radius)) continue;
    const float distance = glm::length(centre - eye);
    // Skips what is too small to matter. At 1080 pixels and a 60 degree view pixelsPerSlope is
    // about 1871, so radius 0.5 at distance 100 spans about 9.4 pixels. A mesh whose sphere holds
    // the eye is kept whatever its size.
    if (camera.MinimumPixelSize > 0 && distance > radius &&
        radius / distance * pixelsPerSlope < camera.MinimumPixelSize)
      continue;
    _visible.push_back({mr, model, distance - radius});
  }
  std::sort(_visible.begin(), _visible.end(),
            [](const Candidate& a, const Candidate& b) { return a.Distance < b.Distance; });
  _batches.Clear();
  for (const Candidate& v : _visible)
    _batches.Add(*v.Renderer->MeshData, v.Renderer->SharedMaterial().get(), v.Model, &v.Renderer->BonePalette);
  // Terrain skips the frustum and size tests and takes just the position from its transform, not
  // rotation or scale.
  for (Terrain* t : _objects.Terrains)
    if (t->Enabled && Shown(*t, camera))
      _batches.Add(*t->GetMesh(), &t->GroundMaterial, glm::translate(Matrix4(1), t->transform()->Position()));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The same batches are drawn twice: solid materials now, see-through ones after blending is set
  // up.
  _batches.Draw(_litShaders, false, _stats);
  if (camera.ClearFlags == CameraClear::Sky) DrawSky(viewProjection, sun);
  if (&target == _screenTarget)
    _ui->DrawWorldSpace(_objects.Canvases, viewProjection, camera.CullingMask.value, _stats);

  // See-through things after the solid ones, without writing depth.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  _batches.Draw(_litShaders, true, _stats);
  glDisable(GL_CULL_FACE);
  if (Shader* plain = _litShaders.Use(LitShaders::Unlit)) {
    // The unlit program may have drawn a batch before, so these are put back to neutral values for
    // plain world-space quads.
    plain->Set("uSkinned", 0);
    plain->Set("uEmission", Vector3(0));
    plain->Set("uUvTransform", Vector4(1, 1, 0, 0));
    DrawLines(camera, camera.transform()->Position());
    DrawParticles(camera);
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// Turns each segment between two points into a flat quad facing the eye, with width and colour
// interpolated by point index rather than by length.
void Renderer::DrawLines(const Camera& camera, const Vector3& eye) {
  _lines.Clear();
  for (LineRenderer* line : _objects.Lines) {
    if (!line->Enabled || !Shown(*line, camera)) continue;
    const std::vector<Vector3> points = line->WorldPositions();
    // Five points give 4, so t runs 0, 0.25 and on up to 1; one point gives 1. With none the
    // unsigned subtraction wraps, but the loop below does not run.
    const float last = float(std::max<std::size_t>(1, points.size() - 1));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Vector3 a = points[i], b = points[i + 1];
      // At right angles to both the segment and the line to the eye, which turns the ribbon's
      // broad side to the viewer.
      Vector3 side = glm::cross(b - a, eye - a);
      // A zero-length segment, or one pointing straight at the eye, has no sideways direction to
      // normalise.
      if (glm::length(side) < 1e-6f) continue;
      side = glm::normalize(side) * 0.5f;
      const float ta = i / last, tb = (i + 1) / last;
      const float wa = Mathf::Lerp(line->StartWidth, line->EndWidth, ta),
                  wb = Mathf::Lerp(line->StartWidth, line->EndWidth, tb);
      const Vector3 corners[4] = {a - side * wa, a + side * wa, b - side * wb, b + side * wb};
      _lines.AppendQuad(corners, kQuadUvs, Mathf::Lerp(line->StartColor, line->EndColor, ta),
                        Mathf::Lerp(line->StartColor, line->EndColor, tb));
    }
  }
  _lines.Draw(_stats);
}

// Builds quads in world space from the camera's right and up, so they lie parallel to the picture.
// Two meshes are filled because covering and additive particles need different blend functions.
void Renderer::DrawParticles(const Camera& camera) {
  const Vector3 right = camera.transform()->Right(), up = camera.transform()->Up();
  _alphaParticles.Clear();
  _additiveParticles.Clear();
  for (ParticleSystem* ps : _objects.Particles) {
    if (!Shown(*ps, camera)) continue;
    DynamicMesh& out = ps->Settings.Additive ? _additiveParticles : _alphaParticles;
    for (const Particle& p : ps->Particles()) {
      const float h = ps->SizeOf(p) * 0.5f;
      const Color c = ps->ColorOf(p);
      const Vector3 corners[4] = {p.Position + (-right - up) * h, p.Position + (right - up) * h,
                                  p.Position + (-right + up) * h, p.Position + (right + up) * h};
      out.AppendQuad(corners, kQuadUvs, c, c);
    }
  }
  _alphaParticles.Draw(_stats);
  // Adding gives the same sum in any order, so these need no sorting and can follow the covering
  // ones.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  _additiveParticles.Draw(_stats);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Chooses the lights for one camera by the distance from the eye to the edge of their reach. A
// light of range 20 at 25 units scores 5 and beats one of range 2 at 10 units, which scores 8.
void Renderer::SetPointLights(const Vector3& eye) {
  _nearLights.clear();
  for (PointLight* p : _objects.PointLights) {
    if (!p->Enabled || p->Range <= 0 || p->Intensity <= 0) continue;
    const Vector3 at = p->transform()->Position();
    _nearLights.push_back({Vector4(at, p->Range), Rgb(p->LightColor, p->Intensity), glm::length(at - eye) - p->Range});
  }
  const std::size_t count = std::min<std::size_t>(_nearLights.size(), MaxPointLights);
  std::partial_sort(_nearLights.begin(), _nearLights.begin() + count, _nearLights.end(),
                    [](const NearLight& a, const NearLight& b) { return a.Distance < b.Distance; });
  for (std::size_t i = 0; i < count; ++i) {
    _pass.PointPositions[i] = _nearLights[i].PositionRange;
    _pass.PointColors[i] = Vector4(_nearLights[i].Color, 0);
  }
  _pass.PointCount = int(count);
}

// The caller has to select the program and set its uniforms first, and `source` must not be the
// texture of `into`, as GL leaves reading the target being drawn undefined.
void Renderer::FullScreenPass(RenderTexture& into, unsigned source) {
  // Bound first: making the target's storage binds textures of its own.
  into.BindForDrawing();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  BindEmptyVertexArray();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.DrawCalls;
  ++_stats.Triangles;
}

// Leaves the glow in _bloom: bright parts of the scene go there at a quarter of the size each way,
// are blurred sideways into _bloomBlur and then upright back into _bloom. Two one-way blurs need
// far fewer reads than one square blur of the same width.
void Renderer::DrawBloom() {
  const RenderSettings& s = Settings();
  if (!_bright.Use()) return;
  _bright.Set("uScene", 0);
  _bright.Set("uTexel", Vector2(1.0f / _sceneWidth, 1.0f / _sceneHeight));
  _bright.Set("uThreshold", s.BloomThreshold);
  FullScreenPass(_bloom, _scene.ColorTexture());
  if (!_blur.Use()) return;
  _blur.Set("uSource", 0);
  _blur.Set("uStep", Vector2(1.0f / _bloom.Width(), 0));
  FullScreenPass(_bloomBlur, _bloom.ColorTexture());
  _blur.Set("uStep", Vector2(0, 1.0f / _bloom.Height()));
  FullScreenPass(_bloom, _bloomBlur.ColorTexture());
}

Shader& Renderer::FinishProgram(const Finishing& f) {
  // The glitch reads the scene three times and the rain moves every lookup, so each is built in
  // only while it shows: a software rasteriser would pay for both on every pixel of every frame.
  const bool glitch = f.Effects && f.Effects->Weight(EffectKind::Glitch) > 0;
  const bool rain = f.Effects && f.Effects->Weight(EffectKind::RainDrops) > 0;
  // Bits add up to the variant: effects with rain but no smoothing or glitch give 1 + 8 = 9.
  // Programs are built on first use and kept in their slot.
  const int variant = (f.Effects ? 1 : 0) | (f.SmoothEdges ? 2 : 0) | (glitch ? 4 : 0) | (rain ? 8 : 0);
  std::unique_ptr<Shader>& program = _finish[variant];
  if (!program)
    program = std::make_unique<Shader>(f.Effects ? "effects" : "finish", BuiltinShaders::FullScreenVertex(),
                                       FinishSource(f.Effects, f.SmoothEdges, glitch, rain));
  return *program;
}

void Renderer::Finish(const Finishing& f) {
  const RenderSettings& s = Settings();
  // Comes first, because the bloom passes change the current program and the target.
  if (f.Bloom) DrawBloom();
  Shader& finish = FinishProgram(f);
  if (!finish.Use()) return;
  if (const ImageEffects* effects = f.Effects) {
    float weights[EffectKindCount], amounts[EffectKindCount];
    Vector4 colors[EffectKindCount];
    for (int i = 0; i < EffectKindCount; ++i) {
      const auto kind = static_cast<EffectKind>(i);
      const EffectPreset& p = effects->Preset(kind);
      weights[i] = effects->Weight(kind);
      amounts[i] = p.Amount;
      colors[i] = Vector4(p.EffectColor.r, p.EffectColor.g, p.EffectColor.b, p.EffectColor.a);
    }
    finish.SetArray("uWeights", weights, EffectKindCount);
    finish.SetArray("uAmounts", amounts, EffectKindCount);
    finish.SetArray("uColors", colors, EffectKindCount);
    finish.Set("uTime", float(_engine.GetTime().UnscaledElapsed()));
  }
  finish.Set("uResolution", Vector2(_sceneWidth, _sceneHeight));
  // No variant leaves bloom out, so a strength of 0 switches it off here.
  finish.Set("uBloomStrength", f.Bloom ? s.BloomStrength : 0.0f);
  finish.Set("uToneMap", _options.ToneMapping ? 1 : 0);
  finish.Set("uGrade", Vector4(s.Exposure, s.Contrast, s.Saturation, 0));
  finish.Set("uGain", Rgb(s.Gain));
  finish.Set("uLift", Rgb(s.Lift));
  finish.Set("uScene", 0);
  finish.Set("uBloom", 1);
  // Makes the picture's storage now if needed; making it later in FullScreenPass would bind its
  // new texture over the bloom on unit 1, which is still active then.
  _picture.Framebuffer();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, f.Bloom ? _bloom.ColorTexture() : 0);
  FullScreenPass(_picture, _scene.ColorTexture());
}

void Renderer::Present() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PixelBuffer Renderer::ReadScreen() {
  if (!_attached || !_frameReady) return {};
  // Reads the kept picture rather than the window, whose contents GL does not promise after a
  // buffer swap.
  return _picture.ReadPixels();
}

// With no frame drawn the buffer is empty, so SavePng logs that and returns false.
bool Renderer::SaveScreenshot(const std::string& path) { return ReadScreen().SavePng(path); }

}  // namespace engine
