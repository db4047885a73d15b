#pragma once
// The intro's second shot: brings the black wide-screen bars in.
#include "game/core/Base.h"

namespace Warden {

class CutSceneSecondCam : public Corvid::Base {
 public:
  /// Wide-screen bars on, black, over 1 s.
  void ShowEffect();
};

}  // namespace Warden
