/*
 * Builds the parameter list and the layer stack of a state machine. The typed adders all go
 * through one private Add, which keeps each starting value as a float beside its type. The
 * constructor adds the first layer, so layer 0 exists before content touches the controller.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorController::AnimatorController() { AddLayer("Base Layer"); }

void AnimatorController::Add(std::string name, AnimatorControllerParameterType type, float value) {
  // Names are unique across types: after a float "Speed", adding a bool "Speed" warns and leaves
  // the float and its default as they were.
  if (FindParameter(name) >= 0) {
    Log::Warning("Animator", "Controller already has a parameter '" + name + "'");
    return;
  }
  _parameters.push_back({std::move(name), type, value});
}

void AnimatorController::AddFloat(std::string name, float v) {
  Add(std::move(name), AnimatorControllerParameterType::Float, v);
}
void AnimatorController::AddInt(std::string name, int v) {
  Add(std::move(name), AnimatorControllerParameterType::Int, static_cast<float>(v));
}
void AnimatorController::AddBool(std::string name, bool v) {
  Add(std::move(name), AnimatorControllerParameterType::Bool, v ? 1.0f : 0.0f);
}
void AnimatorController::AddTrigger(std::string name) {
  Add(std::move(name), AnimatorControllerParameterType::Trigger, 0);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].Name == name) return static_cast<int>(i);
  return -1;
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string name, float defaultWeight) {
  // Growing a deque at its end keeps references to its elements valid, which a vector would not.
  AnimatorControllerLayer& layer = _layers.emplace_back();
  layer.Name = std::move(name);
  layer.DefaultWeight = defaultWeight;
  return layer;
}

}  // namespace engine
