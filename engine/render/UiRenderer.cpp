/*
 * Draws canvases as batches of textured triangles whose corners are turned into clip space on the
 * CPU. Both draw calls sort the canvases, set up GL state in Begin, walk the objects with DrawTree
 * and finish with Flush. DrawImage and DrawText first choose a picture with UseTexture, which sets
 * the slot that the following vertices carry, then add vertices to a shared list. That list is
 * sent when the texture slots run out or the canvases are done. Blending makes order matter: what
 * is added later covers what came before.
 */
#include "engine/render/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/GpuGeneration.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Texture coordinates of a sprite's region (u0, v0, u1, v1), the whole texture without one.
Vector4 UvRect(const Sprite& sprite, int width, int height) {
  if (sprite.Region.width <= 0 || sprite.Region.height <= 0) return {0, 0, 1, 1};
  const float w = float(width), h = float(height);
  const Rect& r = sprite.Region;
  return {r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h};
}

}  // namespace

UiRenderer::UiRenderer(Engine& engine)
    : _engine(engine), _shader("ui", BuiltinShaders::UiVertex(), BuiltinShaders::UiFragment()) {
  PixelBuffer white(1, 1);
  white.Set(0, 0, Color::White());
  // One white texel lets plain coloured images and the caret join the same batches as textured
  // ones.
  _white = std::make_shared<Texture>(std::move(white), TextureWrap::Repeat, TextureFilter::Linear);
}

UiRenderer::~UiRenderer() {
  // After a lost context the stored names may belong to other objects, so they are deleted just in
  // the context that made them.
  if (_vertexArray && _generation == GpuGeneration::Current()) {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_buffer);
  }
}

void UiRenderer::LoadFonts() {
  if (_fontsLoaded) return;
  // Set before loading, so a missing font is tried once and not again for each text.
  _fontsLoaded = true;
  _regular = FontAtlas::Load(FontAtlas::RegularPath);
  _bold = FontAtlas::Load(FontAtlas::BoldPath);
  _regularPixels = GlyphCache::Load(FontAtlas::RegularPath);
  _boldPixels = GlyphCache::Load(FontAtlas::BoldPath);
}

// Returns the shared _sorted list, which the next call overwrites.
const std::vector<Canvas*>& UiRenderer::Sorted(const std::vector<Canvas*>& canvases, bool worldSpace) {
  _sorted.clear();
  // Equal sort orders keep the scene's order.
  auto before = [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; };
  for (Canvas* c : canvases)
    if ((c->RenderMode == CanvasRenderMode::WorldSpace) == worldSpace)
      _sorted.insert(std::upper_bound(_sorted.begin(), _sorted.end(), c, before), c);
  return _sorted;
}

bool UiRenderer::Begin(RenderStats& stats) {
  if (!_shader.Use()) return false;
  // A new context has none of the old objects, so the array and buffer are made afresh; the old
  // names are dropped without deleting.
  if (_generation != GpuGeneration::Current()) {
    _generation = GpuGeneration::Current();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, Clip));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, Uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, Tint));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, Slot));
  }
  static const char* const samplers[TextureSlots] = {"uTexture0", "uTexture1", "uTexture2", "uTexture3"};
  for (int i = 0; i < TextureSlots; ++i) _shader.Set(samplers[i], i);
  _stats = &stats;
  _textureCount = 0;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A radial fill with a negative sweep winds its triangles the other way, and a world canvas can
  // be seen from behind; culling would drop both.
  glDisable(GL_CULL_FACE);
  return true;
}

void UiRenderer::DrawWorldSpace(const std::vector<Canvas*>& canvases, const Matrix4& viewProjection,
                                std::uint32_t cullingMask, RenderStats& stats) {
  const std::vector<Canvas*>& world = Sorted(canvases, true);
  if (world.empty() || !Begin(stats)) return;
  glEnable(GL_DEPTH_TEST);
  // Quads are hidden by the scene in front of them but write no depth, so overlapping ones at the
  // same depth blend in drawing order.
  glDepthMask(GL_FALSE);
  for (Canvas* canvas : world) {
    if (!((cullingMask >> canvas->gameObject()->Layer) & 1u)) continue;
    // No screen canvas is passed, which makes DrawText use the atlas instead of pixel-sized
    // bitmaps.
    DrawTree(
        *canvas->gameObject(),
        [&](const Vector2& units) { return viewProjection * Vector4(canvas->CanvasToWorld(units), 1); }, nullptr);
  }
  // Queued quads must go out while blending is on and depth writes are off.
  Flush();
  glDisable(GL_BLEND);
  // Left off, the mask would also stop the next clear of the depth buffer.
  glDepthMask(GL_TRUE);
}

void UiRenderer::DrawScreenSpace(const std::vector<Canvas*>& canvases, int width, int height, RenderStats& stats) {
  const std::vector<Canvas*>& screenSpace = Sorted(canvases, false);
  if (screenSpace.empty() || !Begin(stats)) return;
  glDisable(GL_DEPTH_TEST);
  const Vector2 screen(float(std::max(1, width)), float(std::max(1, height)));
  for (Canvas* canvas : screenSpace) {
    canvas->UpdateLayout();
    DrawTree(
        *canvas->gameObject(),
        [&](const Vector2& units) {
          // Pixels become -1..1: on a screen 1920 wide, x = 480 gives 480 / 1920 × 2 - 1 = -0.5.
          const Vector2 ndc = canvas->CanvasToScreen(units) / screen * 2.0f - 1.0f;
          return Vector4(ndc, 0, 1);
        },
        canvas);
  }
  Flush();
  glDisable(GL_BLEND);
}

// A parent is drawn before its children, so they cover it; an inactive object hides everything
// beneath it in the tree.
void UiRenderer::DrawTree(const GameObject& object, const ToClip& toClip, const Canvas* screen) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& c : object.Components()) {
    if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->IsEnabled()) DrawImage(*image, toClip);
    if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->IsEnabled()) DrawText(*text, toClip, screen);
  }
  for (Transform* child : object.transform()->Children()) DrawTree(*child->gameObject(), toClip, screen);
}

UiRenderer::Picture UiRenderer::PictureOf(Texture& texture) {
  // GpuHandle may upload and bind the texture, so the bindings for drawing are left to Flush.
  return {texture.GpuHandle(), texture.Width(), texture.Height()};
}

void UiRenderer::UseTexture(const Picture& picture) {
  // A picture that never reached the GPU shows nothing.
  if (picture.Handle == 0) {
    _slot = -1;
    return;
  }
  for (int i = 0; i < _textureCount; ++i)
    if (_textures[i] == picture.Handle) {
      _slot = float(i);
      return;
    }
  // When the slots are all taken, one more picture sends the batch and starts again at slot 0.
  // Vertices already queued keep their old slot numbers, so they must be drawn before the table is
  // reused.
  if (_textureCount == TextureSlots) Flush();
  _slot = float(_textureCount);
  _textures[_textureCount++] = picture.Handle;
}

void UiRenderer::Flush() {
  const int count = _textureCount;
  // Reset even when nothing is queued, because UseTexture counts on free slots after a flush.
  _textureCount = 0;
  if (_vertices.empty()) return;
  for (int i = 0; i < count; ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, _textures[i]);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(UiVertex), _vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
  glBindVertexArray(0);
  ++_stats->DrawCalls;
  _stats->Triangles += int(_vertices.size() / 3);
  _vertices.clear();
}

void UiRenderer::Quad(const std::array<Vector2, 4>& p, const Vector2& uvMin, const Vector2& uvMax, const Color& tint,
                      const ToClip& toClip) {
  if (_slot < 0) return;
  const Vector2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, {uvMin.x, uvMax.y}, uvMax};
  // Corners run lower left, lower right, upper left, upper right; the two triangles share the
  // diagonal from 1 to 2.
  for (int i : {0, 1, 2, 1, 3, 2}) _vertices.push_back({toClip(p[i]), uv[i], tint, _slot});
}

void UiRenderer::DrawImage(const Image& image, const ToClip& toClip) {
  const Sprite& sprite = image.GetSprite();
  Picture picture = PictureOf(*_white);
  bool textured = false;
  if (sprite.IsValid()) {
    const TextureLibrary& library = _engine.GetService<TextureLibrary>();
    // A camera target wins over a texture of the same name.
    if (auto target = library.FindTarget(sprite.Texture)) {
      picture = {target->ColorTexture(), target->Width(), target->Height()};
      textured = true;
    } else if (auto texture = library.Find(sprite.Texture)) {
      picture = PictureOf(*texture);
      textured = true;
    }
  }
  UseTexture(picture);
  const Vector4 uv = textured ? UvRect(sprite, picture.Width, picture.Height) : Vector4(0, 0, 1, 1);
  const Color tint = image.GetColor();
  if (image.Type == ImageType::Filled && image.Method == FillMethod::Radial360) {
    DrawRadial(image, uv, toClip);
    return;
  }
  if (image.Type == ImageType::Sliced && textured && sprite.Border != Vector4(0)) {
    // Nine parts: the borders keep their size in canvas units, the middle stretches.
    const Rect r = image.DrawRect();
    const Vector4& b = sprite.Border;  // left, bottom, right, top
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const float tw = float(picture.Width), th = float(picture.Height);
    // Border sizes count as texels here and as canvas units above. With borders of 10, an image
    // 100 wide is cut at 0, 10, 90 and 100, and a whole texture 40 wide at 0, 0.25, 0.75 and 1.
    const float us[4] = {uv.x, uv.x + b.x / tw, uv.z - b.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y + b.y / th, uv.w - b.w / th, uv.w};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        Quad({Vector2(xs[i], ys[j]), {xs[i + 1], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}}, {us[i], vs[j]},
             {us[i + 1], vs[j + 1]}, tint, toClip);
    return;
  }
  const Rect r = image.FilledRect(), f = image.FillFraction();
  // The picture is cropped to the filled part, not squeezed: for a region from 0.5 to 0.75 filled
  // to half from the left, u ends at 0.625.
  const Vector2 uvMin(uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y);
  const Vector2 uvMax(uv.x + (uv.z - uv.x) * (f.x + f.width), uv.y + (uv.w - uv.y) * (f.y + f.height));
  Quad({Vector2(r.x, r.y), {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}}, uvMin, uvMax,
       tint, toClip);
}

void UiRenderer::DrawRadial(const Image& image, const Vector4& uv, const ToClip& toClip) {
  const RadialFillArc arc = image.RadialArc();
  const Rect r = image.DrawRect();
  if (r.width <= 0 || r.height <= 0 || arc.SweepDegrees == 0) return;
  // A fan from the centre; each spoke runs to where it leaves the rectangle.
  auto edge = [&](float degrees) {
    const Vector2 d(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
    // The spoke ends at the nearer of the two sides. In a rectangle 200 × 100, 45 degrees gives
    // about 141 and 71, so it stops at 71, on the top edge. A spoke parallel to a side never meets
    // it, hence the huge value.
    const float tx = d.x != 0 ? (r.width / 2) / std::abs(d.x) : 1e9f,
                ty = d.y != 0 ? (r.height / 2) / std::abs(d.y) : 1e9f;
    return arc.Center + d * std::min(tx, ty);
  };
  auto toUv = [&](const Vector2& p) {
    const Vector2 t((p.x - r.x) / r.width, (p.y - r.y) / r.height);
    return Vector2(uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y);
  };
  // Vertices are added here without Quad, so its slot check is repeated.
  if (_slot < 0) return;
  const int steps = std::max(1, int(std::ceil(std::abs(arc.SweepDegrees) / 5.0f)));
  for (int i = 0; i < steps; ++i) {
    // Both ends come from the whole sweep rather than a running sum, so neighbouring triangles
    // meet at the same point.
    const Vector2 a = edge(arc.StartDegrees + arc.SweepDegrees * i / steps);
    const Vector2 b = edge(arc.StartDegrees + arc.SweepDegrees * (i + 1) / steps);
    for (const Vector2& p : {arc.Center, a, b}) _vertices.push_back({toClip(p), toUv(p), image.GetColor(), _slot});
  }
}

// False asks the caller to draw from the atlas instead; true means nothing is left to do.
bool UiRenderer::DrawAtPixelSize(const PlacedGlyph& g, float scale, const ToClip& toClip) {
  GlyphCache* cache = (g.Bold ? _boldPixels : _regularPixels).get();
  const long size = std::lround(g.Size * scale);
  if (!cache || size < 1 || size > GlyphCache::MaxPixelSize) return false;
  const GlyphCache::Bitmap* b = cache->Find(g.Codepoint, int(size));
  if (!b) return true;  // a blank at this size
  UseTexture(PictureOf(*cache->Page(b->Page)));
  // The pen on a pixel corner puts every texel of the bitmap on one pixel.
  const Vector2 pen = glm::round(g.Pen * scale);
  const Vector2 min = (pen + Vector2(b->Left, b->Bottom)) / scale, max = (pen + Vector2(b->Right, b->Top)) / scale;
  // Italics lean by a fifth of the bitmap's own height, the share TextLayout::Build uses for its
  // quads.
  const float slant = g.Slant != 0 ? (max.y - min.y) * 0.2f : 0;
  Quad({min, {max.x, min.y}, {min.x + slant, max.y}, {max.x + slant, max.y}}, b->UvMin, b->UvMax, g.Tint, toClip);
  return true;
}

void UiRenderer::DrawText(const Text& text, const ToClip& toClip, const Canvas* screen) {
  LoadFonts();
  if (!_regular || !_bold) return;
  const std::vector<PlacedGlyph>& glyphs = _layouts.Glyphs(text, *_regular, *_bold);
  const float scale = screen ? screen->ScaleFactor() : 0;
  for (const PlacedGlyph& g : glyphs) {
    if (screen && DrawAtPixelSize(g, scale, toClip)) continue;
    const FontAtlas& font = g.Bold ? *_bold : *_regular;
    UseTexture(PictureOf(*font.AtlasTexture()));
    const GlyphQuad& q = g.Quad;
    const auto [uvMin, uvMax] = font.Uvs(g.Codepoint);
    Quad({q.Min, {q.Max.x, q.Min.y}, {q.Min.x + g.Slant, q.Max.y}, {q.Max.x + g.Slant, q.Max.y}}, uvMin, uvMax, g.Tint,
         toClip);
  }
  // A focused input field shows its caret after the last character.
  const InputField* field = text.GetComponentInParent<InputField>();
  if (field && field->TextComponent.Get() == &text && field->IsFocused() &&
      std::fmod(_engine.GetTime().UnscaledElapsed(), 1.0) < 0.5) {
    const Rect r = text.DrawRect();
    const float size = float(text.FontSize());
    // With no glyphs the caret stands at the left edge, centred in height. Otherwise it follows
    // the last glyph that has a quad, with a gap of 8% of the font size, 1.6 units at size 20.
    const float x = glyphs.empty() ? r.x : glyphs.back().Quad.Max.x + size * 0.08f;
    const float y = glyphs.empty() ? r.y + (r.height - size) / 2 : glyphs.back().Quad.Min.y;
    UseTexture(PictureOf(*_white));
    Quad({Vector2(x, y), {x + size * 0.08f, y}, {x, y + size}, {x + size * 0.08f, y + size}}, {0, 0}, {1, 1},
         text.GetColor(), toClip);
  }
}

}  // namespace engine
