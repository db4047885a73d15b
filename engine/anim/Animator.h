#pragma once
// Plays an animator controller on its object: parameters, states and cross-fades, clip events,
// a procedural pose of the figure's bones, and the IK pass.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/anim/HumanBone.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
 public:
  /// Playback rate of every layer.
  float Speed = 1;
  /// Whether the animation moves the body; poses carry no root motion, so movers read this switch.
  bool ApplyRootMotion = false;
  /// Advance in real time, also while the time scale is 0 (menus).
  bool UnscaledTime = false;

  /// Plays `controller` from the default states with default parameter values; null stops.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// The controller being played, or null.
  const AnimatorController* Controller() const { return _controller.get(); }

  // Parameters by name. An unknown name, or one of another type, logs a warning once and is ignored.
  /// A non-finite value is refused with a warning.
  void SetFloat(std::string_view name, float value);
  /// 0 for an unknown name.
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  /// false for an unknown name.
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  /// 0 for an unknown name.
  int GetInteger(std::string_view name) const;
  /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
  void SetTrigger(std::string_view name);
  /// Clears a trigger that no transition consumed.
  void ResetTrigger(std::string_view name);

  /// Calls `hook` whenever a clip event of that name fires; `owner`, when given, ends the
  /// registration once destroyed. Several hooks may share a name.
  void RegisterHook(std::string name, std::function<void()> hook, const Object* owner = nullptr);
  /// Drops every hook of that name.
  void UnregisterHook(std::string_view name);

  /// Jumps to a state at once (no cross-fade); an unknown state logs a warning.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  /// Cross-fades to a state over `seconds`.
  void CrossFade(std::string_view stateName, float seconds, int layer = 0);
  /// The state a layer plays (empty for a bad layer or no controller).
  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  /// The state being faded in; empty when not in transition.
  AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
  /// Whether a layer is cross-fading.
  bool IsInTransition(int layer = 0) const;
  /// Layers of the controller (0 without one).
  int LayerCount() const { return static_cast<int>(_layers.size()); }
  /// Weight of a layer above the base (0..1).
  void SetLayerWeight(int layer, float weight);
  /// The base layer reads 1; a bad index 0.
  float GetLayerWeight(int layer) const;

  // IK targets, applied after OnAnimatorIK; they persist until changed.
  /// World target of a hand.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  /// World rotation a hand takes.
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  /// 0..1
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  /// 0..1
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  /// The target last set for a hand.
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).Position; }
  /// The position weight last set for a hand.
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).PositionWeight; }
  /// World point the head (and chest) turn toward.
  void SetLookAtPosition(const Vector3& position);
  /// Overall weight, and the shares of the chest and the head (each 0..1).
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1);

  /// The bone's transform: set explicitly, else the descendant named HumanBoneName(bone); null if none.
  Transform* GetBoneTransform(HumanBone bone);
  /// Uses `bone` for that bone from now on; its current local pose becomes the rest pose.
  void SetBoneTransform(HumanBone bone, Transform* transform);
  /// Looks the bones up again by name and takes their current local poses as rest poses.
  void RebindBones();

  /// Steps by `seconds` (scaled by Speed): transitions, clip events, pose, the IK pass and the
  /// after-animation hooks. The animation service calls it each frame. Once warmed up it
  /// allocates nothing of its own (hooks and behaviours it calls may).
  void Advance(float seconds);

  /// Stable 32-bit hash of a name (FNV-1a).
  static int StringToHash(std::string_view name);

  /// Joins the animation service.
  void OnEnable() override;
  /// Leaves the animation service.
  void OnDisable() override;

 private:
  struct LayerPlayback {
    const AnimatorState* current = nullptr;
    double time = 0;  // normalized, counting passes
    const AnimatorState* next = nullptr;
    double nextTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
    unsigned serial = 0;  // changes whenever the layer switches state
  };
  struct IKGoal {
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    float PositionWeight = 0;
    float RotationWeight = 0;
  };
  struct Hook {
    std::shared_ptr<const std::function<void()>> call;  // shared, so copying a hook list never allocates
    Ref<Object> owner;
    bool owned = false;
  };
  struct Bone {
    Ref<Transform> transform;
    Quaternion restRotation{1, 0, 0, 0};
    Vector3 restPosition{0};
    bool explicitlySet = false;
  };

  int ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const;
  float Value(std::string_view name, AnimatorControllerParameterType type) const;
  void SetValue(std::string_view name, AnimatorControllerParameterType type, float value);
  void WarnOnce(const std::string& key, const std::string& message) const;
  const AnimatorState* FindState(int layer, std::string_view name) const;
  void Enter(LayerPlayback& playback, const AnimatorState* state, double time);
  float StateRate(const AnimatorState& state) const;
  void AdvanceLayer(int layer, float seconds);
  /// Advances the current (or incoming) state and fires its events; false when a hook switched the layer.
  bool AdvanceState(int layer, bool next, float seconds);
  bool FireEvents(int layer, const AnimatorState& state, double from, double to);
  void CallHook(const AnimatorState& state, const std::string& name);
  /// Takes the first transition that holds: any-state ones first, then the current state's.
  void TryTransitions(int layer, double previous);
  bool Holds(const AnimatorStateTransition& t, const AnimatorState& source, double previous, double now) const;
  bool Holds(const AnimatorCondition& c) const;
  void Take(int layer, const AnimatorStateTransition& t, const AnimatorState* destination);
  void AnimateProperties();
  void ApplyPose();
  void RunIKPass();
  void SolveIK();
  const IKGoal& Goal(AvatarIKGoal g) const { return _ik[static_cast<int>(g)]; }
  IKGoal& Goal(AvatarIKGoal g) { return _ik[static_cast<int>(g)]; }
  std::string Label() const;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<float> _values;
  std::vector<LayerPlayback> _layers;
  std::unordered_map<std::string, std::vector<Hook>> _hooks;
  std::vector<Hook> _calling;  // the hooks of the event being fired, kept for its storage
  mutable std::unordered_set<std::string> _warned;
  std::array<IKGoal, 2> _ik;
  Vector3 _lookAtPosition{0};
  float _lookAtWeight = 0, _lookAtBodyWeight = 0, _lookAtHeadWeight = 1;
  std::array<Bone, HumanBoneCount> _bones;
  bool _bonesBound = false;
  std::vector<Behaviour*> _ikReceivers;  // kept between frames for its capacity
};

}  // namespace engine
