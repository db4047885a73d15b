#pragma once
// What a player sees of a UI tree, as rectangles on its canvas: every visible image and the ink
// of every visible text. The faults a layout test reports: a piece outside the safe area (under
// a notch, the banner's strip or off the screen), text whose ink runs out of its box, and two
// pieces that overlap. Within one element a piece may lie over another it fits inside (a label
// on its icon, a lock over its card), and an opaque page hides what lies wholly under it. Shades
// named "Backdrop" fill the screen on purpose: they are left out, and what was drawn before one
// lies dimmed under a modal card, out of play.
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/AdBanner.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "game/ads/AdsController.h"

namespace layoutcheck {

using namespace engine;

struct Shape {
  const char* name;
  Vector2 pixels;
  ScreenInsets insets;
};

/// The shapes players have: 4:3, 16:10, 16:9 and 19.5:9, the phone also with a notch on either
/// side and a home indicator.
inline const Shape kShapes[] = {
    {"tablet_4x3", {1024, 768}, {}},
    {"laptop_16x10", {1280, 800}, {}},
    {"screen_16x9", {1280, 720}, {}},
    {"phone_19x9", {2340, 1080}, {}},
    {"phone_notch_left", {2340, 1080}, {132, 0, 0, 63}},
    {"phone_notch_right", {2340, 1080}, {0, 0, 132, 63}},
};

inline void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

/// Where the game's banner sits, in `canvas`'s units: along the top of the safe area.
inline Rect BannerRect(const Canvas& canvas, const UIScreen& screen) {
  AdBanner banner;
  banner.Size = Warden::AdsController::BannerSize;
  const Rect safe = screen.SafeRect();
  Rect r = banner.ScreenRect({safe.width, safe.height});
  const float k = 1 / canvas.ScaleFactor();
  return {(r.x + safe.x) * k, (r.y + safe.y) * k, r.width * k, r.height * k};
}

struct Piece {
  std::string name;  // the path from the tree's root, for messages
  Rect rect;         // canvas units
  Transform* transform = nullptr;
};

inline bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

inline float OverlapArea(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

class Layout {
 public:
  Layout() : _regular(FontAtlas::Load(FontAtlas::RegularPath)), _bold(FontAtlas::Load(FontAtlas::BoldPath)) {}

  /// The visible pieces under `root`, skipping subtrees `skip` names; text overflowing its box
  /// is noted in `faults`.
  std::vector<Piece> Collect(GameObject& root, std::vector<std::string>& faults,
                             const std::function<bool(GameObject&)>& skip = {}) const {
    std::vector<Piece> pieces;
    Walk(*root.transform(), "", pieces, faults, skip);
    return pieces;
  }

  /// How many lines `text` takes in its box: more than it has line breaks when words wrap.
  int Lines(const Text& text) const {
    std::vector<float> baselines;
    for (const PlacedGlyph& p : TextLayout::Build(text.Runs(), text.DrawRect(), text.Alignment, *_regular, *_bold))
      if (std::find(baselines.begin(), baselines.end(), p.Pen.y) == baselines.end()) baselines.push_back(p.Pen.y);
    return static_cast<int>(baselines.size());
  }

  /// Pieces outside `safe` and pairs that overlap.
  static std::vector<std::string> Faults(const std::vector<Piece>& pieces, const Rect& safe) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& a = pieces[i];
      if (!Inside(a.rect, safe)) faults.push_back(a.name + " is outside the safe area" + Describe(a.rect, safe));
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const Piece& b = pieces[j];
        if (a.transform->IsChildOf(*b.transform) || b.transform->IsChildOf(*a.transform)) continue;
        if (Overlay(a, b)) continue;
        if (OverlapArea(a.rect, b.rect) > 1)
          faults.push_back(a.name + " overlaps " + b.name + Describe(a.rect, b.rect));
      }
    }
    return faults;
  }

 private:
  // A decoration laid over its sibling by design: one fits inside the other, within one element
  // (a card, a button) rather than side by side on a screen-wide panel.
  static bool Overlay(const Piece& a, const Piece& b) {
    if (!Inside(a.rect, b.rect) && !Inside(b.rect, a.rect)) return false;
    const Transform* shared = a.transform;
    while (shared && !b.transform->IsChildOf(*shared)) shared = shared->Parent();
    const Transform* top = shared;
    while (top && top->Parent()) top = top->Parent();
    if (!shared || !top) return false;
    return static_cast<const RectTransform*>(shared)->CanvasRect().width <
           0.9f * static_cast<const RectTransform*>(top)->CanvasRect().width;
  }

  static std::string Describe(const Rect& a, const Rect& b) {
    auto r = [](const Rect& x) {
      return "(" + std::to_string(int(x.x)) + "," + std::to_string(int(x.y)) + " " + std::to_string(int(x.width)) +
             "x" + std::to_string(int(x.height)) + ")";
    };
    return " " + r(a) + " vs " + r(b);
  }

  void Walk(Transform& t, const std::string& path, std::vector<Piece>& pieces, std::vector<std::string>& faults,
            const std::function<bool(GameObject&)>& skip) const {
    GameObject& g = *t.gameObject();
    if (!g.ActiveSelf() || (skip && skip(g))) return;
    const std::string name = path.empty() ? g.Name : path + "/" + g.Name;
    if (g.Name == "Backdrop") {
      // Only a shade that is on screen covers anything.
      const Transform* top = &t;
      while (top->Parent()) top = top->Parent();
      if (OverlapArea(static_cast<RectTransform&>(t).CanvasRect(),
                      static_cast<const RectTransform*>(top)->CanvasRect()) > 0) {
        pieces.clear();
      }
      return;
    }
    if (g.GetComponent<Slider>()) {  // its track, fill and handle are one control
      pieces.push_back({name, static_cast<RectTransform&>(t).CanvasRect(), &t});
      return;
    }
    if (auto* text = g.GetComponent<Text>();
        text && text->IsEnabled() && Visible(text->GetColor()) && !text->VisibleText().empty() && _regular && _bold) {
      const Rect box = text->DrawRect();
      const Rect ink = Ink(*text, box);
      // A few units of slack for glyphs that lean past their pen (the J of "Jump").
      if (!Inside(ink, box, 3))
        faults.push_back(name + " '" + text->VisibleText() + "' runs out of its box" + Describe(ink, box));
      pieces.push_back({name, ink, &t});
    } else if (auto* image = g.GetComponent<Image>(); image && image->IsEnabled() && Visible(image->GetColor())) {
      const Rect rect = static_cast<RectTransform&>(t).CanvasRect();
      // An opaque page hides what lies wholly under it: that is out of sight, not in the way.
      if (image->GetColor().a > 0.99f && image->ReceivesPointer())
        std::erase_if(pieces, [&](const Piece& p) { return !t.IsChildOf(*p.transform) && Inside(p.rect, rect); });
      pieces.push_back({name, rect, &t});
    }
    for (Transform* child : t.Children()) Walk(*child, name, pieces, faults, skip);
  }

  static bool Visible(const Color& c) { return c.a > 0.02f; }

  Rect Ink(const Text& text, const Rect& box) const {
    const auto glyphs = TextLayout::Build(text.Runs(), box, text.Alignment, *_regular, *_bold);
    if (glyphs.empty()) return {box.Center().x, box.Center().y, 0, 0};
    Vector2 lo(1e9f), hi(-1e9f);
    for (const PlacedGlyph& p : glyphs) {
      lo = glm::min(lo, p.Quad.Min);
      hi = glm::max(hi, p.Quad.Max);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  std::unique_ptr<FontAtlas> _regular, _bold;
};

}  // namespace layoutcheck
