#pragma once
// Base of a component kind that PoolsManager hands out and takes back instead of creating and
// destroying objects. A kind hooks itself to events while in use and resets its state.
#include "game/core/Base.h"

namespace Corvid {

class PoolableElement : public Base {
 public:
  /// After the element is enabled on retrieval: add event handlers.
  virtual void Subscribe() {}
  /// First thing on return: remove exactly the handlers Subscribe added.
  virtual void Unsubscribe() {}
  /// After Subscribe on retrieval.
  virtual void OnRetrieved() {}
  /// After Unsubscribe on return, while the element is still enabled.
  virtual void OnReturned() {}

 protected:
  PoolableElement() = default;
};

}  // namespace Corvid
