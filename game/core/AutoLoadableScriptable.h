#pragma once
// Base kind of a settings asset: a data object placed in the resources (ScriptableResources)
// and reached by its exact kind through ScriptableManager.

namespace Corvid {

class AutoLoadableScriptable {
 public:
  virtual ~AutoLoadableScriptable() = default;

 protected:
  AutoLoadableScriptable() = default;
};

}  // namespace Corvid
