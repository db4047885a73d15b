/*
 * Converts between screen pixels, canvas units and world space, and fits the root rectangle to the
 * screen. The conversions rest on ScaleFactor(), which is worked out afresh from the current
 * screen size on each call, so no cached scale can go stale. UpdateLayout() feeds the resulting
 * size, and for a root the anchors too, into the RectTransform. ScreenToLocal() runs that layout
 * on the outermost canvas before it reads any rectangle.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInputRouter.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UiNavigator.h"

namespace engine {

void Canvas::Awake() {
  gameObject()->SetLayerRecursively(UILayer);
  GetEngine().GetService<PointerInputRouter>();
  GetEngine().GetService<UiNavigator>();
  // A missing RectTransform is only logged; UpdateLayout() then returns without doing anything.
  if (!gameObject()->rectTransform())
    Log::Error("UI", "Canvas on '" + gameObject()->Name + "' needs a UI object (one with a RectTransform)");
  UpdateLayout();
}

void Canvas::SetReferenceResolution(const Vector2& size) {
  // Written as a negated test so that NaN is refused too; ScaleFactor() divides by both
  // components.
  if (!(size.x > 0 && size.y > 0)) {
    Log::Error("UI", "Canvas '" + gameObject()->Name + "': reference resolution must be positive, got " +
                         std::to_string(size.x) + "x" + std::to_string(size.y));
    return;
  }
  _referenceResolution = size;
}

void Canvas::SetMatchWidthOrHeight(float match) { _match = std::isnan(match) ? 0 : Mathf::Clamp01(match); }

float Canvas::ScaleFactor() const {
  if (RenderMode == CanvasRenderMode::WorldSpace || !ScaleWithScreenSize) return 1;
  Vector2 screen = GetEngine().GetService<UIScreen>().Size();
  if (Expand) return std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
  // Blending in log space keeps 2x wider and 2x taller symmetric around the reference.
  float logWidth = std::log2(screen.x / _referenceResolution.x);
  float logHeight = std::log2(screen.y / _referenceResolution.y);
  // With a 1920x1080 reference, a 3840x1080 screen gives logs of 1 and 0: match 0 scales by 2,
  // match 1 by 1, and match 0.5 by 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * _match);
}

Vector2 Canvas::Size() const {
  if (RenderMode == CanvasRenderMode::WorldSpace) {
    RectTransform* rt = gameObject()->rectTransform();
    return rt ? rt->SizeDelta() : Vector2(0);
  }
  return GetEngine().GetService<UIScreen>().Size() / ScaleFactor();
}

Vector2 Canvas::ScreenToCanvas(const Vector2& pixels) const { return pixels / ScaleFactor(); }

Vector2 Canvas::CanvasToScreen(const Vector2& units) const { return units * ScaleFactor(); }

Vector3 Canvas::CanvasToWorld(const Vector2& units) const {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return transform()->Position();
  // Canvas rects already carry the root's own scale about its pivot; undo it here because the
  // transform's matrix applies it again.
  Rect local = rt->LocalRect();
  Vector2 pivot(local.x + rt->Pivot().x * local.width, local.y + rt->Pivot().y * local.height);
  Vector3 s = rt->LocalScale();
  Vector2 offset = units - pivot;
  // With a scale of 2, an offset of 10 becomes 5 and the matrix brings it back to 10. An axis
  // scaled to zero has no inverse, so it stays at the pivot.
  Vector3 p(s.x != 0 ? offset.x / s.x : 0, s.y != 0 ? offset.y / s.y : 0, 0);
  return rt->TransformPoint(p);
}

Rect Canvas::SafeRect() const {
  const Vector2 size = Size();
  if (RenderMode == CanvasRenderMode::WorldSpace) return {0, 0, size.x, size.y};
  Rect safe = GetEngine().GetService<UIScreen>().SafeRect();
  // Still in pixels here, so the strip comes off before scaling. With y up, less height lowers the
  // top edge and leaves safe.y alone; a negative strip counts as zero.
  safe.height = std::max(0.0f, safe.height - std::max(0.0f, ReservedTop));
  const float k = 1 / ScaleFactor();
  return {safe.x * k, safe.y * k, safe.width * k, safe.height * k};
}

void Canvas::UpdateLayout() {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return;
  if (RenderMode == CanvasRenderMode::WorldSpace) {
    rt->SetRootSize(Vector2(0));
    return;
  }
  rt->SetRootSize(Size());
  // A nested canvas gets its root size but keeps its own anchors and offsets.
  if (!IsRootCanvas()) return;
  // A screen-space root spans the whole canvas, or the safe part of it.
  Vector2 low(0), high(1);
  if (KeepToSafeArea) {
    const Vector2 size = Size();
    const Rect safe = SafeRect();
    // Dividing by the size cancels the scale and leaves anchor fractions: a safe area starting 50
    // units into a 1000 unit width gives 0.05.
    low = Vector2(safe.x, safe.y) / size;
    high = Vector2(safe.x + safe.width, safe.y + safe.height) / size;
  }
  rt->SetAnchorMin(low);
  rt->SetAnchorMax(high);
  rt->SetSizeDelta(Vector2(0));
  rt->SetAnchoredPosition(Vector2(0));
}

bool Canvas::ScreenToLocal(const RectTransform& rect, const Vector2& pixels, Vector2& local) {
  Canvas* canvas = rect.GetComponentInParent<Canvas>();
  if (!canvas) return false;
  Canvas* root = canvas->RootCanvas();
  if (root->RenderMode != CanvasRenderMode::ScreenSpace) return false;
  // Refits first, so the rectangles read below match the current screen size.
  root->UpdateLayout();
  Vector2 p = root->ScreenToCanvas(pixels);
  Rect onCanvas = rect.CanvasRect(), own = rect.LocalRect();
  Vector2 pivot(onCanvas.x + rect.Pivot().x * onCanvas.width, onCanvas.y + rect.Pivot().y * onCanvas.height);
  // Canvas rects carry the scales of the element and its ancestors; local units do not.
  Vector2 k(onCanvas.width != 0 ? own.width / onCanvas.width : 0,
            onCanvas.height != 0 ? own.height / onCanvas.height : 0);
  // An element 100 units wide that covers 200 on the canvas has k = 0.5, so a point 60 canvas
  // units right of the pivot becomes 30.
  local = (p - pivot) * k;
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  // Climbs to the top without stopping at the first match, so the last canvas found is the
  // outermost.
  for (Transform* t = transform()->Parent(); t; t = t->Parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

bool Canvas::IsRootCanvas() const {
  for (Transform* t = transform()->Parent(); t; t = t->Parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnActivated() { ActiveComponents<Canvas>::Join(*this, _listed); }

void Canvas::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
