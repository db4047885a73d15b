#pragma once
// A screen panel, HUD piece or touch-control group that starts hidden, shows and hides itself
// on events, and runs hooks when it starts and finishes showing and hiding. The show and hide
// delays count real time, so panels open and close while the game is paused.
#include "engine/core/Routine.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"

namespace Corvid {

class CanvasManager;

class CanvasElement : public Base {
 public:
  /// Seconds from Show to OnFinishShowing (real time).
  float showTime = 0;
  /// Seconds from Hide to OnFinishHiding and deactivation (real time).
  float hideTime = 0;

  /// Binds this element's Show/Hide to its events through `subscriptions`; called once by the
  /// canvas manager.
  virtual void Subscribe() {}
  /// Removes what Subscribe added by hand; what went through `subscriptions` goes by itself.
  virtual void Unsubscribe() {}
  virtual void OnStartShowing() {}
  virtual void OnFinishShowing() {}
  virtual void OnStartHiding() {}
  virtual void OnFinishHiding() {}

  /// Activates, runs OnStartShowing now and OnFinishShowing after showTime (never in this frame).
  void Show();
  /// Activates and runs both showing hooks at once.
  void InstantShow();
  /// When active: runs OnStartHiding now, then after hideTime OnFinishHiding and deactivation.
  void Hide();
  /// When active: runs both hiding hooks at once and deactivates.
  void InstantHide();
  /// Cancels a pending OnFinishShowing.
  void StopShowRoutine();
  /// Cancels a pending OnFinishHiding and deactivation.
  void StopHideRoutine();

  /// An element destroyed while still subscribed unsubscribes itself.
  void OnDestroy() override;

 protected:
  /// The handlers Subscribe adds; removed together when the element unsubscribes.
  Subscriptions subscriptions;

 private:
  friend class CanvasManager;
  void StopRoutines();
  /// Unsubscribe, then everything added through `subscriptions`.
  void EndSubscription();

  engine::RoutineHandle _showRoutine;
  engine::RoutineHandle _hideRoutine;
  bool _subscribed = false;
};

}  // namespace Corvid
