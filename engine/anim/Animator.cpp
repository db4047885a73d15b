/*
 * Plays a controller's states on a hierarchy. Advance runs a step in fixed order: layer clocks
 * with their event hooks and transitions, Animate functions, bone pose, then IK, so later stages
 * can override earlier ones. _values runs parallel to the controller's parameters and _layers to
 * its layers; SetController rebuilds both together. State times count clip lengths and are not
 * wrapped, so 2.25 on a loop is a quarter into the third pass. Hooks may change states or the
 * controller in the middle of a step, which FireEvents detects by comparing the layer's serial and
 * the controller pointer.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorIKSolver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;

// A clip far shorter than a frame would otherwise fire its events without bound.
constexpr long kMaxPassesPerStep = 1000;

const char* TypeName(Type t) {
  switch (t) {
    case Type::Float:
      return "float";
    case Type::Int:
      return "int";
    case Type::Bool:
      return "bool";
    case Type::Trigger:
      return "trigger";
  }
  return "?";
}

Transform* FindDescendant(Transform* root, std::string_view name) {
  for (Transform* child : root->Children()) {
    if (child->gameObject()->Name == name) return child;
    if (Transform* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

AnimatorStateInfo Info(const AnimatorState* state, double time) {
  if (!state) return {};
  return {state->Name, Animator::StringToHash(state->Name), static_cast<float>(time), state->Length, state->Speed,
          state->Loop};
}

// Where in the clip a state's time falls: wrapped on a loop, held at the ends otherwise.
float ClipTime(const AnimatorState& state, double time) {
  return state.Loop ? static_cast<float>(time - std::floor(time)) : Mathf::Clamp01(static_cast<float>(time));
}

void Sample(const AnimatorState* state, double time, AnimatorPose& pose) {
  if (state && state->Pose) state->Pose(ClipTime(*state, time), pose);
}

}  // namespace

// 32-bit FNV-1a; the unsigned arithmetic wraps by design and the result may be negative as an int.
// Reading bytes as unsigned char keeps values above 127 from being sign-extended into the hash.
int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h);
}

std::string Animator::Label() const { return "Animator on '" + gameObject()->Name + "'"; }

void Animator::OnEnable() { GetEngine().GetService<AnimatorSystem>().Register(this); }

void Animator::OnDisable() {
  if (auto* system = GetEngine().FindService<AnimatorSystem>()) system->Unregister(this);
}

// The insert tells whether the key is new. Callers prefix keys by problem, so one parameter can
// warn once for being missing and once for having the wrong type.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
  if (_warned.insert(key).second) Log::Warning("Animator", message);
}

// ---- controller and parameters

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _values.clear();
  _layers.clear();
  if (!_controller) return;
  for (const AnimatorControllerParameter& p : _controller->Parameters()) _values.push_back(p.DefaultValue);
  const auto& layers = _controller->Layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    // The base layer takes full weight whatever its DefaultWeight says. A default state that is
    // not found leaves current null, and AdvanceLayer then skips the layer.
    LayerPlayback playback;
    playback.weight = i == 0 ? 1.0f : Mathf::Clamp01(layers[i].DefaultWeight);
    Enter(playback, layers[i].FindState(layers[i].DefaultState), 0);
    _layers.push_back(playback);
  }
}

int Animator::ParameterIndex(std::string_view name, Type type) const {
  if (!_controller) {
    WarnOnce("#controller", Label() + " has no controller; parameter '" + std::string(name) + "' ignored");
    return -1;
  }
  const int i = _controller->FindParameter(name);
  if (i < 0) {
    WarnOnce("?" + std::string(name), Label() + ": parameter '" + std::string(name) + "' does not exist");
    return -1;
  }
  if (_controller->Parameters()[i].Type != type) {
    WarnOnce("!" + std::string(name), Label() + ": parameter '" + std::string(name) + "' is not a " + TypeName(type));
    return -1;
  }
  return i;
}

float Animator::Value(std::string_view name, Type type) const {
  const int i = ParameterIndex(name, type);
  // A parameter that cannot be read counts as 0, so GetBool gives false and a state whose speed
  // depends on it stands still.
  return i < 0 ? 0.0f : _values[i];
}

void Animator::SetValue(std::string_view name, Type type, float value) {
  const int i = ParameterIndex(name, type);
  if (i >= 0) _values[i] = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  // A NaN or infinity would reach a state's time through its speed parameter and stay there.
  if (!std::isfinite(value)) {
    WarnOnce("~" + std::string(name), Label() + ": parameter '" + std::string(name) + "' set to a non-finite value");
    return;
  }
  SetValue(name, Type::Float, value);
}
float Animator::GetFloat(std::string_view name) const { return Value(name, Type::Float); }
void Animator::SetBool(std::string_view name, bool value) { SetValue(name, Type::Bool, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return Value(name, Type::Bool) != 0; }
void Animator::SetInteger(std::string_view name, int value) { SetValue(name, Type::Int, static_cast<float>(value)); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(Value(name, Type::Int)); }
void Animator::SetTrigger(std::string_view name) { SetValue(name, Type::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, Type::Trigger, 0); }

// ---- hooks

void Animator::RegisterHook(std::string name, std::function<void()> hook, const Object* owner) {
  if (!hook) return;
  // The shared function makes copying the list in CallHook cheap and keeps a hook alive while it
  // runs, even if it unregisters itself. The flag tells a hook registered without an owner from
  // one whose owner has since gone.
  _hooks[std::move(name)].push_back({std::make_shared<const std::function<void()>>(std::move(hook)),
                                     Ref<Object>(const_cast<Object*>(owner)), owner != nullptr});
}

void Animator::UnregisterHook(std::string_view name) { _hooks.erase(std::string(name)); }

void Animator::CallHook(const AnimatorState& state, const std::string& name) {
  auto it = _hooks.find(name);
  if (it != _hooks.end()) std::erase_if(it->second, [](const Hook& h) { return h.owned && !h.owner; });
  if (it == _hooks.end() || it->second.empty()) {
    WarnOnce("hook:" + name, Label() + ": no hook '" + name + "' for the event of state '" + state.Name + "'");
    return;
  }
  // A hook may register or drop hooks; call the ones present now. The copy reuses a member's
  // storage, taken out while in use so that an event fired from a hook copies into its own.
  std::vector<Hook> calls = std::move(_calling);
  calls.assign(it->second.begin(), it->second.end());
  // The owner is tested again because an earlier hook in this walk may have destroyed it.
  for (const Hook& h : calls)
    if (!h.owned || h.owner) (*h.call)();
  calls.clear();
  _calling = std::move(calls);
}

// ---- states

const AnimatorState* Animator::FindState(int layer, std::string_view name) const {
  if (!_controller || layer < 0 || layer >= LayerCount()) {
    WarnOnce("layer:" + std::to_string(layer), Label() + ": no layer " + std::to_string(layer));
    return nullptr;
  }
  const AnimatorControllerLayer& l = _controller->Layers()[layer];
  const AnimatorState* s = l.FindState(name);
  if (!s)
    WarnOnce("state:" + std::string(name),
             Label() + ": no state '" + std::string(name) + "' in layer '" + l.Name + "'");
  return s;
}

void Animator::Enter(LayerPlayback& playback, const AnimatorState* state, double time) {
  playback.current = state;
  playback.time = time;
  playback.next = nullptr;
  playback.nextTime = 0;
  playback.fadeElapsed = 0;
  playback.fadeDuration = 0;
  // Tells an event walk in progress that its state has been replaced, even by the same state
  // started afresh. Starting a fade does not count, since the current state plays on.
  ++playback.serial;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (const AnimatorState* s = FindState(layer, stateName))
    Enter(_layers[layer], s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
  const AnimatorState* s = FindState(layer, stateName);
  if (!s) return;
  if (!(seconds > 0)) {
    Enter(_layers[layer], s, 0);
    return;
  }
  LayerPlayback& p = _layers[layer];
  p.next = s;
  p.nextTime = 0;
  p.fadeElapsed = 0;
  p.fadeDuration = seconds;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return Info(_layers[layer].current, _layers[layer].time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  return Info(_layers[layer].next, _layers[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < LayerCount() && _layers[layer].next != nullptr;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && layer < LayerCount()) _layers[layer].weight = Mathf::Clamp01(weight);
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < LayerCount() ? _layers[layer].weight : 0.0f;
}

// ---- stepping

void Animator::Advance(float seconds) {
  // NaN, negative and infinite steps are dropped. A step of 0 passes, leaving the clocks alone but
  // applying properties, pose and IK again.
  if (!_controller || !(seconds >= 0) || !std::isfinite(seconds)) return;
  // Hooks may swap the controller; the states being walked must outlive this step.
  const std::shared_ptr<const AnimatorController> keep = _controller;
  const float dt = seconds * Speed;
  for (int i = 0; i < LayerCount(); ++i) AdvanceLayer(i, dt);
  AnimateProperties();
  ApplyPose();
  RunIKPass();
}

void Animator::AnimateProperties() {
  for (int i = 0; i < LayerCount(); ++i) {
    // A copy: an animate function may play another state.
    const LayerPlayback p = _layers[i];
    // The outgoing state runs first at weight 1, the incoming one after it with the fade fraction.
    // That fraction does not divide by zero, because CrossFade and Take enter directly for
    // durations of 0 or less.
    if (p.current && p.current->Animate) p.current->Animate(*gameObject(), ClipTime(*p.current, p.time), 1);
    if (p.next && p.next->Animate)
      p.next->Animate(*gameObject(), ClipTime(*p.next, p.nextTime), Mathf::Clamp01(p.fadeElapsed / p.fadeDuration));
  }
}

float Animator::StateRate(const AnimatorState& state) const {
  if (state.SpeedParameter.empty()) return state.Speed;
  return state.Speed * Value(state.SpeedParameter, Type::Float);
}

// The current state's events run before next is looked at, so a CrossFade made by one of them
// starts moving in this same step. Transitions are not tried during a fade.
void Animator::AdvanceLayer(int layer, float dt) {
  if (!_layers[layer].current) return;
  const double previous = _layers[layer].time;
  if (!AdvanceState(layer, false, dt)) return;
  if (_layers[layer].next) {
    if (!AdvanceState(layer, true, dt)) return;
    LayerPlayback& p = _layers[layer];
    if (!p.next) return;
    // The absolute value lets a fade finish when Speed is negative. A 0.25 second fade into a
    // one-second clip at rate 1 enters it at about 0.25, so the clip carries on without a jump.
    p.fadeElapsed += std::fabs(dt);
    if (p.fadeElapsed >= p.fadeDuration) Enter(p, p.next, p.nextTime);
    return;
  }
  TryTransitions(layer, previous);
}

bool Animator::AdvanceState(int layer, bool next, float dt) {
  LayerPlayback& p = _layers[layer];
  const AnimatorState& state = next ? *p.next : *p.current;
  double& time = next ? p.nextTime : p.time;
  // With dt 0.1, rate 2 and Length 0.5 the clock moves 0.4 clip lengths. The new time is stored
  // before the events fire, so a hook that calls Play is not overwritten afterwards.
  const double from = time;
  // Length is a public field; a zero one must not turn time into infinity.
  time += static_cast<double>(dt) * StateRate(state) / std::max(state.Length, 1e-4f);
  return FireEvents(layer, state, from, time);
}

bool Animator::FireEvents(int layer, const AnimatorState& state, double from, double to) {
  // The range includes from and excludes to, so neighbouring steps do not fire the same event
  // twice. A loop going from 0.9 to 1.2 walks passes 0 and 1: an event at 0.95 fires at 0.95, one
  // at 0.1 fires at 1.1. Playing backwards or standing still fires none.
  if (state.Events.empty() || !(to > from)) return true;
  const AnimatorController* controller = _controller.get();
  const unsigned serial = _layers[layer].serial;
  long first = state.Loop ? static_cast<long>(std::floor(from)) : 0;
  const long last = state.Loop ? static_cast<long>(std::floor(to)) : 0;
  if (last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
  // Within a pass, events fire in list order, not sorted by time.
  for (long pass = first; pass <= last; ++pass)
    for (const AnimationEvent& e : state.Events) {
      const double at = static_cast<double>(pass) + e.NormalizedTime;
      if (at < from || at >= to) continue;
      CallHook(state, e.Hook);
      // A hook that plays another state or swaps the controller ends this walk.
      if (_controller.get() != controller || layer >= LayerCount() || _layers[layer].serial != serial) return false;
    }
  return true;
}

// Any-state transitions go before the state's own, and the first that holds wins, so list order is
// priority and a call takes at most one.
void Animator::TryTransitions(int layer, double previous) {
  const AnimatorControllerLayer& l = _controller->Layers()[layer];
  const AnimatorState& source = *_layers[layer].current;
  const double now = _layers[layer].time;
  for (const AnimatorStateTransition& t : l.AnyStateTransitions) {
    const AnimatorState* to = FindState(layer, t.DestinationState);
    // Without the self test, a bool condition that stays true would restart the state again and
    // again.
    if (!to || (to == &source && !t.CanTransitionToSelf)) continue;
    if (Holds(t, source, previous, now)) return Take(layer, t, to);
  }
  for (const AnimatorStateTransition& t : source.Transitions) {
    const AnimatorState* to = FindState(layer, t.DestinationState);
    if (to && Holds(t, source, previous, now)) return Take(layer, t, to);
  }
}

bool Animator::Holds(const AnimatorStateTransition& t, const AnimatorState& source, double previous, double now) const {
  // For ExitTime 0.75 on a loop, going from 1.7 to 1.8 compares floor(1.05) = 1 with floor(0.95) =
  // 0 and passes; 1.8 to 1.9 does not. With an exit time of 1 or more, or a clip that does not
  // loop, the test holds for as long as time is past it.
  if (t.HasExitTime) {
    if (source.Loop && t.ExitTime < 1) {
      // On a loop an early exit time comes round once per pass.
      if (!(std::floor(now - t.ExitTime) > std::floor(previous - t.ExitTime))) return false;
    } else if (now < t.ExitTime) {
      return false;
    }
  }
  for (const AnimatorCondition& c : t.Conditions)
    if (!Holds(c)) return false;
  return true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const int i = _controller->FindParameter(c.Parameter);
  if (i < 0) {
    WarnOnce("?" + c.Parameter, Label() + ": parameter '" + c.Parameter + "' does not exist");
    return false;
  }
  const float v = _values[i];
  switch (c.Mode) {
    case AnimatorConditionMode::If:
      return v != 0;
    case AnimatorConditionMode::IfNot:
      return v == 0;
    case AnimatorConditionMode::Greater:
      return v > c.Threshold;
    case AnimatorConditionMode::Less:
      return v < c.Threshold;
    case AnimatorConditionMode::Equals:
      return v == c.Threshold;
    case AnimatorConditionMode::NotEqual:
      return v != c.Threshold;
  }
  return false;
}

void Animator::Take(int layer, const AnimatorStateTransition& t, const AnimatorState* destination) {
  // Taking the transition is what consumes its triggers; one tested by a transition that failed on
  // another condition stays raised.
  for (const AnimatorCondition& c : t.Conditions) {
    const int i = _controller->FindParameter(c.Parameter);
    if (i >= 0 && _controller->Parameters()[i].Type == Type::Trigger) _values[i] = 0;
  }
  LayerPlayback& p = _layers[layer];
  if (t.Duration <= 0) return Enter(p, destination, 0);
  p.next = destination;
  p.nextTime = 0;
  p.fadeElapsed = 0;
  p.fadeDuration = t.Duration;
}

// ---- pose and IK

void Animator::SetBoneTransform(HumanBone bone, Transform* t) {
  // The rest pose is read from the transform as it stands now, so set bones before anything has
  // posed them. Null empties the slot until RebindBones searches by name.
  Bone& b = _bones[static_cast<int>(bone)];
  b.transform = t;
  b.explicitlySet = t != nullptr;
  if (t) {
    b.restRotation = t->LocalRotation();
    b.restPosition = t->LocalPosition();
  }
}

void Animator::RebindBones() {
  for (int i = 0; i < HumanBoneCount; ++i) {
    Bone& b = _bones[i];
    // Bones set by hand are kept while they live; the others are searched again by name. Rest
    // values are read anew for both, so calling this on a posed skeleton makes that pose the new
    // rest.
    if (!b.explicitlySet || !b.transform) b.transform = FindDescendant(transform(), HumanBoneName(HumanBone(i)));
    if (Transform* t = b.transform.Get()) {
      b.restRotation = t->LocalRotation();
      b.restPosition = t->LocalPosition();
    }
  }
  // Set even when some bones were not found, so the search is not repeated each frame.
  _bonesBound = true;
}

Transform* Animator::GetBoneTransform(HumanBone bone) {
  if (!_bonesBound) RebindBones();
  const int i = static_cast<int>(bone);
  return i >= 0 && i < HumanBoneCount ? _bones[i].transform.Get() : nullptr;
}

void Animator::ApplyPose() {
  bool posed = false;
  // With no pose function on any current or incoming state the bones are left untouched, not even
  // returned to rest.
  for (const LayerPlayback& p : _layers) posed = posed || (p.current && p.current->Pose) || (p.next && p.next->Pose);
  if (!posed) return;
  if (!_bonesBound) RebindBones();
  AnimatorPose pose;
  for (int i = 0; i < LayerCount(); ++i) {
    const LayerPlayback& p = _layers[i];
    AnimatorPose layerPose;
    Sample(p.current, p.time, layerPose);
    if (p.next) {
      AnimatorPose incoming;
      Sample(p.next, p.nextTime, incoming);
      layerPose = AnimatorPose::Mix(layerPose, incoming, Mathf::Clamp01(p.fadeElapsed / p.fadeDuration));
    }
    pose.BlendToward(layerPose, p.weight, _controller->Layers()[i].Mask);
  }
  // Every bound bone is the animator's: unposed ones return to rest, so nothing accumulates.
  for (int i = 0; i < HumanBoneCount; ++i) {
    Transform* t = _bones[i].transform.Get();
    if (!t) continue;
    // The pose holds turns relative to rest, multiplied on the right so that they act in the
    // bone's rest frame. Hips alone also take a position offset.
    t->SetLocalRotation(_bones[i].restRotation * pose.Rotation(HumanBone(i)));
    if (HumanBone(i) == HumanBone::Hips) t->SetLocalPosition(_bones[i].restPosition + pose.HipsOffset());
  }
}

void Animator::RunIKPass() {
  // The hooks may add components, so they walk a snapshot. It is taken out of the member while
  // in use: a hook that steps this animator again gets a fresh list instead of this one.
  std::vector<Behaviour*> behaviours = std::move(_ikReceivers);
  behaviours.clear();
  for (const auto& c : gameObject()->Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
  // Active state is asked before each call because an earlier receiver may have disabled a later
  // one. Goals from all layers are gathered first and solved once; OnAfterAnimation then sees the
  // solved bones.
  for (int layer = 0; layer < LayerCount(); ++layer)
    for (Behaviour* b : behaviours)
      if (b->IsActiveAndEnabled()) b->OnAnimatorIK(layer);
  SolveIK();
  for (Behaviour* b : behaviours)
    if (b->IsActiveAndEnabled()) b->OnAfterAnimation();
  _ikReceivers = std::move(behaviours);
}

void Animator::SolveIK() {
  static constexpr HumanBone chains[2][3] = {
      {HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, HumanBone::LeftHand},
      {HumanBone::RightUpperArm, HumanBone::RightLowerArm, HumanBone::RightHand},
  };
  for (int g = 0; g < 2; ++g) {
    const IKGoal& goal = _ik[g];
    if (goal.PositionWeight <= 0 && goal.RotationWeight <= 0) continue;
    Transform* upper = GetBoneTransform(chains[g][0]);
    Transform* lower = GetBoneTransform(chains[g][1]);
    Transform* hand = GetBoneTransform(chains[g][2]);
    if (upper && lower && hand && goal.PositionWeight > 0)
      AnimatorIKSolver::SolveTwoBone(*upper, *lower, *hand, goal.Position, goal.PositionWeight);
    // Comes after the arm solve, which can turn the hand along with the arm, so the world rotation
    // set here has the last word.
    if (hand && goal.RotationWeight > 0)
      hand->SetRotation(Mathf::Slerp(hand->Rotation(), goal.Rotation, goal.RotationWeight));
  }
  if (_lookAtWeight <= 0) return;
  Transform* body = GetBoneTransform(HumanBone::Chest);
  if (!body) body = GetBoneTransform(HumanBone::Spine);
  // Body goes before head: on the usual skeleton turning the chest carries the head, which then
  // turns from where it ended up. Weights multiply, so 0.5 overall and 0.4 for the body turn it
  // with 0.2.
  if (body) AnimatorIKSolver::TurnToward(*body, _lookAtPosition, _lookAtWeight * _lookAtBodyWeight);
  if (Transform* head = GetBoneTransform(HumanBone::Head))
    AnimatorIKSolver::TurnToward(*head, _lookAtPosition, _lookAtWeight * _lookAtHeadWeight);
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  if (Mathf::IsFinite(position)) Goal(goal).Position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { Goal(goal).Rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).PositionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).RotationWeight = Mathf::Clamp01(weight);
}
void Animator::SetLookAtPosition(const Vector3& position) {
  if (Mathf::IsFinite(position)) _lookAtPosition = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight) {
  // SolveIK does not clear the weights, so the look continues in later steps until the weight is
  // set to 0.
  _lookAtWeight = Mathf::Clamp01(weight);
  _lookAtBodyWeight = Mathf::Clamp01(bodyWeight);
  _lookAtHeadWeight = Mathf::Clamp01(headWeight);
}

}  // namespace engine
