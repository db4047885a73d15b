#pragma once
// The size of a first window: the largest 16:9 window within a share of the usable desktop.
namespace engine {

struct WindowSize {
  int Width = 0, Height = 0;
  bool operator==(const WindowSize&) const = default;
};

class WindowFit {
 public:
  /// Share of the usable desktop a first window may take on each axis.
  static constexpr float DesktopShare = 0.8f;
  /// Smallest window offered, whatever the desktop (pixels).
  static constexpr int MinWidth = 640, MinHeight = 360;

  /// The largest 16:9 size within DesktopShare of `usable` (whole pixels, never below the minimum).
  static WindowSize FirstWindow(WindowSize usable);
  /// `wanted` held to `usable` (a remembered size on a smaller screen).
  static WindowSize Within(WindowSize wanted, WindowSize usable);
};

}  // namespace engine
