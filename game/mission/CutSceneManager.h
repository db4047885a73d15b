#pragma once
// The steps of the intro cut scene, each called by the intro's timeline at its mark.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/Base.h"
#include "game/mission/VirtualCamera.h"

namespace Warden {

class CutSceneManager : public Corvid::Base {
 public:
  /// The intro character's animation state machine.
  engine::Ref<engine::Animator> playerAnimator;
  /// The three shots of the intro, in order.
  std::array<engine::Ref<VirtualCamera>, 3> VCArr;
  /// The camera of the last shot.
  engine::Ref<engine::Camera> cutSceneCam;
  /// The door's animation state machine.
  engine::Ref<engine::Animator> doorOpenAnim;

  /// "jump" = true on the character.
  void TriggerJumpAnim();
  /// "yelling" = true on the character.
  void StopAndTellingStory();
  /// Shot 0 off, shot 1 on.
  void Turn2ndVCam();
  /// Plays "DoorOpenAnim" on the door.
  void ChangeC2FollowPos();
  /// Shot 1 off, shot 2 on.
  void Turn3ndVCam();
  /// Shot 2 off, wide-screen bars off, the main camera's object destroyed, `cutSceneCam` on.
  void startSCCam();
  /// Every camera filter off.
  void TurnOff_Camera_Filters();

 private:
  void SetShot(int index, bool active);
};

}  // namespace Warden
