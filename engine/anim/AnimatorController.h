#pragma once
// A state-machine asset shared by every animator that plays it, built in code by the content.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorControllerParameter.h"

namespace engine {

class AnimatorController {
 public:
  /// Starts with one layer, "Base Layer".
  AnimatorController();

  /// Adds a float parameter; any name already present is kept and warned about.
  void AddFloat(std::string name, float defaultValue = 0);
  /// Adds an int parameter.
  void AddInt(std::string name, int defaultValue = 0);
  /// Adds a bool parameter.
  void AddBool(std::string name, bool defaultValue = false);
  /// Adds a trigger parameter (starts clear).
  void AddTrigger(std::string name);
  /// In the order added.
  const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
  /// Index into Parameters(), or −1.
  int FindParameter(std::string_view name) const;

  /// Layer 0.
  AnimatorControllerLayer& BaseLayer() { return _layers.front(); }
  /// Adds a layer drawn over the ones before it; the reference stays valid.
  AnimatorControllerLayer& AddLayer(std::string name, float defaultWeight = 1);
  /// Base layer first.
  const std::deque<AnimatorControllerLayer>& Layers() const { return _layers; }

 private:
  void Add(std::string name, AnimatorControllerParameterType type, float value);
  std::vector<AnimatorControllerParameter> _parameters;
  std::deque<AnimatorControllerLayer> _layers;
};

}  // namespace engine
