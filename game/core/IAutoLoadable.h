#pragma once
// Marks a class whose one-time initialisation AutoLoader runs before the first scene loads.

namespace Corvid {

class IAutoLoadable {
 protected:
  IAutoLoadable() = default;
  ~IAutoLoadable() = default;
};

}  // namespace Corvid
