#pragma once
// Base of a component kind that PoolsManager hands out and takes back instead of creating and
// destroying objects. A kind hooks itself to events while in use and resets its state.
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"

namespace Corvid {

class PoolableElement : public Base {
 public:
  /// After the element is enabled on retrieval: add event handlers, through `subscriptions`.
  virtual void Subscribe() {}
  /// First thing on return: remove what Subscribe added by hand; what went through
  /// `subscriptions` goes by itself right after.
  virtual void Unsubscribe() {}
  /// After Subscribe on retrieval.
  virtual void OnRetrieved() {}
  /// After Unsubscribe on return, while the element is still enabled.
  virtual void OnReturned() {}

  /// The handlers Subscribe adds; cleared on return and when the element is destroyed.
  Subscriptions subscriptions;

 protected:
  PoolableElement() = default;
};

}  // namespace Corvid
