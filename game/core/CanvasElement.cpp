/*
 * Takes a panel through showing and hiding, either delayed by a routine or at once. Each
 * transition that goes ahead first cancels both pending routines, so a Show during a hide also
 * cancels the coming deactivation.
 */
#include "game/core/CanvasElement.h"

namespace Corvid {

void CanvasElement::StopShowRoutine() { StopRoutine(_showRoutine); }

void CanvasElement::StopHideRoutine() { StopRoutine(_hideRoutine); }

void CanvasElement::StopRoutines() {
  StopShowRoutine();
  StopHideRoutine();
}

void CanvasElement::Show() {
  StopRoutines();
  Activate();
  OnStartShowing();
  _showRoutine = DelayAction(
      showTime,
      [this] {
        // Cleared before the hook, so a hook that calls Show or Hide does not try to stop the
        // routine it runs in.
        _showRoutine = {};
        OnFinishShowing();
      },
      true);
}

void CanvasElement::InstantShow() {
  StopRoutines();
  Activate();
  OnStartShowing();
  OnFinishShowing();
}

void CanvasElement::Hide() {
  if (!gameObject()->ActiveSelf()) return;
  StopRoutines();
  OnStartHiding();
  _hideRoutine = DelayAction(
      hideTime,
      [this] {
        _hideRoutine = {};
        OnFinishHiding();
        Deactivate();
      },
      true);
}

void CanvasElement::InstantHide() {
  if (!gameObject()->ActiveSelf()) return;
  StopRoutines();
  OnStartHiding();
  OnFinishHiding();
  Deactivate();
}

void CanvasElement::OnDestroy() {
  if (!_subscribed) return;
  _subscribed = false;
  EndSubscription();
}

void CanvasElement::EndSubscription() {
  Unsubscribe();
  subscriptions.Clear();
}

}  // namespace Corvid
