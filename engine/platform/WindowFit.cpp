/*
 * Sizes windows by plain arithmetic on the usable desktop, without asking the window system.
 */
#include "engine/platform/WindowFit.h"

#include <algorithm>

namespace engine {

WindowSize WindowFit::FirstWindow(WindowSize usable) {
  const float width = usable.Width * DesktopShare, height = usable.Height * DesktopShare;
  // Whichever side runs out first decides the size.
  const int fitted = static_cast<int>(std::min(width / 16.0f, height / 9.0f));
  // For 1920x1040 usable, min(96, 92.4) is cut to 92, giving 1472x828.
  WindowSize size{fitted * 16, fitted * 9};
  if (size.Width < MinWidth) size = {MinWidth, MinHeight};
  return size;
}

WindowSize WindowFit::Within(WindowSize wanted, WindowSize usable) {
  // Each side is clamped separately, so the aspect ratio may change.
  return {std::min(wanted.Width, std::max(1, usable.Width)), std::min(wanted.Height, std::max(1, usable.Height))};
}

}  // namespace engine
