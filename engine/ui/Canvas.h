#pragma once
// The root of a UI tree. A screen-space canvas covers the screen and is scaled from a reference
// resolution; a world-space canvas is a rectangle placed in 3D by its transform (bars over heads).
//
// Canvas units: y up from the bottom-left of the canvas rectangle. A screen-space canvas maps
// one canvas unit to ScaleFactor() pixels. A screen-space root is refitted to the screen
// whenever its layout updates, so a world-space canvas gets its mode first and its size after.
#include "engine/core/Behaviour.h"
#include "engine/core/ListPlace.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace engine {

enum class CanvasRenderMode {
  ScreenSpace,  ///< drawn over the scene, covering the screen
  WorldSpace,   ///< a rectangle in the scene; its size is the root's size delta
};

class Canvas : public Behaviour {
 public:
  /// Over the screen or in the scene (see the note at the top).
  CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpace;
  /// Draw order among root canvases: higher draws on top and is hit first.
  int SortOrder = 0;
  /// With true, screen-space canvases scale with the screen from the reference resolution;
  /// with false one canvas unit is one pixel.
  bool ScaleWithScreenSize = true;
  /// With true the scale keeps the whole reference rectangle on screen (the smaller of the width
  /// and height ratios), so a screen of another shape only adds room; the match is then unused.
  bool Expand = false;
  /// With true a screen-space root keeps to SafeRect() instead of spanning the screen, so
  /// what it holds stays clear of notches, rounded corners and the reserved strip; a shade
  /// that must fill the screen reaches past the root's edges.
  bool KeepToSafeArea = false;
  /// Screen pixels kept clear below the top of the safe area, over the canvas's whole width
  /// (an ad banner's strip).
  float ReservedTop = 0;

  /// Puts the tree on the "UI" layer and makes sure input reaches the UI (PointerInputRouter,
  /// UiNavigator).
  void Awake() override;

  Vector2 ReferenceResolution() const { return _referenceResolution; }
  /// Canvas units of the screen at the design resolution; non-positive sizes are refused with an error.
  void SetReferenceResolution(const Vector2& size);
  /// 0 matches the width, 1 the height, between blends them (logarithmically).
  float MatchWidthOrHeight() const { return _match; }
  /// Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);

  /// Pixels per canvas unit (1 for world-space canvases).
  float ScaleFactor() const;
  /// Canvas size in canvas units.
  Vector2 Size() const;
  /// Screen pixels (y up from bottom-left) to canvas units.
  Vector2 ScreenToCanvas(const Vector2& pixels) const;
  /// Canvas units to screen pixels.
  Vector2 CanvasToScreen(const Vector2& units) const;
  /// A point of a world-space canvas (canvas units, as RectTransform::CanvasRect gives) in world space.
  Vector3 CanvasToWorld(const Vector2& units) const;
  /// The screen's safe area less ReservedTop, in canvas units (the whole canvas when world-space).
  Rect SafeRect() const;
  /// Fits the root rectangle to the canvas (a screen-space root spans the screen, or its safe
  /// area with KeepToSafeArea); done before hit tests and in each LateUpdate.
  void UpdateLayout();
  /// Keeps the layout current for the renderer, which draws after LateUpdate.
  void LateUpdate() override { UpdateLayout(); }

  /// A screen point (pixels) in `rect`'s own units, relative to its pivot, as drag areas and
  /// sticks read fingers; false (local untouched) when `rect` is on no active screen-space canvas.
  static bool ScreenToLocal(const RectTransform& rect, const Vector2& pixels, Vector2& local);

  /// The outermost canvas this one sits in (itself when it is a root canvas).
  Canvas* RootCanvas();
  /// Whether no canvas sits above this one.
  bool IsRootCanvas() const;

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
  Vector2 _referenceResolution{1920, 1080};
  float _match = 0;
};

}  // namespace engine
