#pragma once
// Draws UI canvases: screen-space ones over the finished picture, world-space ones in the scene.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutCache.h"

namespace engine {

class Canvas;
class Engine;
class GlyphCache;
class GameObject;
class Image;
class Text;
class Texture;

class UiRenderer {
 public:
  explicit UiRenderer(Engine& engine);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// The world-space ones of `canvases` (active root canvases) on layers in `cullingMask`, into the
  /// bound target, depth-tested against the scene.
  void DrawWorldSpace(const std::vector<Canvas*>& canvases, const Matrix4& viewProjection, std::uint32_t cullingMask,
                      RenderStats& stats);
  /// The screen-space ones of `canvases` over the bound target of `width` × `height` pixels, lowest sort order first.
  void DrawScreenSpace(const std::vector<Canvas*>& canvases, int width, int height, RenderStats& stats);
  /// Once per frame, after drawing: forgets the layout of labels no longer shown.
  void EndFrame() { _layouts.EndFrame(); }

 private:
  struct UiVertex {
    Vector4 Clip;
    Vector2 Uv;
    Color Tint;
    float Slot;  // which of the batch's textures
  };
  /// Textures one draw can sample; a batch is flushed when another is needed.
  static constexpr int TextureSlots = 4;
  using ToClip = std::function<Vector4(const Vector2&)>;

  const std::vector<Canvas*>& Sorted(const std::vector<Canvas*>& canvases, bool worldSpace);
  /// `screen` is the screen-space canvas the tree is on (null in the world), whose text is drawn
  /// at its pixel size.
  void DrawTree(const GameObject& object, const ToClip& toClip, const Canvas* screen);
  void DrawImage(const Image& image, const ToClip& toClip);
  void DrawText(const Text& text, const ToClip& toClip, const Canvas* screen);
  /// Draws `g` from the glyph rasterised at its size in pixels (canvas `scale` pixels a unit);
  /// false when that size is not rasterised.
  bool DrawAtPixelSize(const PlacedGlyph& g, float scale, const ToClip& toClip);
  void DrawRadial(const Image& image, const Vector4& uvRect, const ToClip& toClip);
  /// Queues a quad of canvas-unit corners (bottom-left, bottom-right, top-left, top-right).
  void Quad(const std::array<Vector2, 4>& corners, const Vector2& uvMin, const Vector2& uvMax, const Color& tint,
            const ToClip& toClip);
  /// A GL texture and its size in texels.
  struct Picture {
    unsigned Handle = 0;
    int Width = 1, Height = 1;
  };
  static Picture PictureOf(Texture& texture);
  void UseTexture(const Picture& picture);
  void Flush();
  bool Begin(RenderStats& stats);
  void LoadFonts();

  Engine& _engine;
  Shader _shader;
  unsigned _vertexArray = 0, _buffer = 0;
  int _generation = 0;
  std::vector<UiVertex> _vertices;
  unsigned _textures[TextureSlots] = {};
  int _textureCount = 0;
  float _slot = 0;  // of the texture in use; negative when it has no GPU copy
  std::shared_ptr<Texture> _white;
  std::unique_ptr<FontAtlas> _regular, _bold;  // for text in the world, drawn at any size
  std::unique_ptr<GlyphCache> _regularPixels, _boldPixels;
  bool _fontsLoaded = false;
  TextLayoutCache _layouts;
  std::vector<Canvas*> _sorted;  // kept so a steady frame allocates nothing
  RenderStats* _stats = nullptr;
};

}  // namespace engine
