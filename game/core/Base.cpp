/*
 * Gives a behaviour one way to move, turn, scale, colour and animate its object. Tweens are built
 * on getter and setter pairs that read and write the live object, and are handed back unowned.
 * Passing them to Sequence puts the result in the list `sequences`, on which the pause, resume and
 * kill calls work. A sequence that dies takes itself off that list through Forget, so code must
 * not kill a sequence while looping over the list; the kill methods move their victims to a local
 * list first.
 */
#include "game/core/Base.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DelayRoutine.h"

namespace Corvid {

using engine::Quaternion;
using engine::RectTransform;
using engine::Transform;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {

// The getter/setter pairs capture the transform only, never the behaviour: a tween may
// outlive a destroyed Base component on a living object.
struct VectorChannel {
  // Both halves must address the same property in the same space, because a tween writes through
  // `set` what it worked out from `get`.
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
};

// The transform's dynamic type decides, not the object's layer. For a RectTransform `local` has no
// effect: an anchored position of (10, 20) reads as (10, 20, 0), and setting (5, 6, 7) writes (5,
// 6) and drops the 7.
VectorChannel PositionChannel(Transform* t, bool local) {
  if (auto* r = dynamic_cast<RectTransform*>(t)) {
    return {[r] { return Vector3(r->AnchoredPosition(), 0); },
            [r](Vector3 v) { r->SetAnchoredPosition(Vector2(v.x, v.y)); }};
  }
  if (local) return {[t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
  return {[t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}

// Z ignores the UI rectangle: it is the transform's own depth.
VectorChannel DepthChannel(Transform* t, bool local) {
  // The whole vector passes through here; the Z tweens pick out axis 2 and write x and y back as
  // they were read.
  if (local) return {[t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
  return {[t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}

VectorChannel EulerChannel(Transform* t, bool local) {
  if (local) return {[t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }};
  return {[t] { return t->EulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }};
}

VectorChannel ScaleChannel(Transform* t) {
  return {[t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}

// Works on its own copy, so the caller's vector is untouched. Axis is 0, 1 or 2 for x, y or z: (1,
// 2, 3) with axis 1 and value 9 gives (1, 9, 3).
Vector3 WithAxis(Vector3 v, int axis, float value) {
  v[axis] = value;
  return v;
}

}  // namespace

engine::TweenSystem& Base::Tweens() const { return GetEngine().GetService<engine::TweenSystem>(); }

// Tests the layer, whereas PositionChannel tests for a RectTransform. An object with a
// RectTransform on another layer therefore moves by anchored position, yet its sequences follow
// the time scale.
bool Base::IsUi() const { return gameObject()->Layer == engine::LayerMask::NameToLayer("UI"); }

void Base::Unparent() { transform()->Unparent(); }
void Base::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }

Vector3 Base::GetPosition() const { return PositionChannel(transform(), false).get(); }
// The one-axis forms go through the virtual vector form, so a subclass that overrides GetPosition
// changes X and Y as well, but not Z.
float Base::GetPositionX() const { return GetPosition().x; }
float Base::GetPositionY() const { return GetPosition().y; }
// Goes round PositionChannel, which would report 0 for any UI object.
float Base::GetPositionZ() const { return transform()->Position().z; }
Vector3 Base::GetLocalPosition() const { return PositionChannel(transform(), true).get(); }
float Base::GetLocalPositionX() const { return GetLocalPosition().x; }
float Base::GetLocalPositionY() const { return GetLocalPosition().y; }
float Base::GetLocalPositionZ() const { return transform()->LocalPosition().z; }

Quaternion Base::GetRotation() const { return transform()->Rotation(); }
Quaternion Base::GetLocalRotation() const { return transform()->LocalRotation(); }
Vector3 Base::GetEulerRotation() const { return transform()->EulerAngles(); }
Vector3 Base::GetLocalEulerRotation() const { return transform()->LocalEulerAngles(); }
float Base::GetRotationX() const { return GetEulerRotation().x; }
float Base::GetRotationY() const { return GetEulerRotation().y; }
float Base::GetRotationZ() const { return GetEulerRotation().z; }
float Base::GetLocalRotationX() const { return GetLocalEulerRotation().x; }
float Base::GetLocalRotationY() const { return GetLocalEulerRotation().y; }
float Base::GetLocalRotationZ() const { return GetLocalEulerRotation().z; }

Vector3 Base::GetScale() const { return transform()->LocalScale(); }
float Base::GetScaleX() const { return GetScale().x; }
float Base::GetScaleY() const { return GetScale().y; }
float Base::GetScaleZ() const { return GetScale().z; }

void Base::SetPosition(const Vector3& position) { PositionChannel(transform(), false).set(position); }
// Reads the position, replaces one axis and writes it all back through the virtual setter, so an
// override of SetPosition also sees the one-axis changes.
void Base::SetPositionX(float x) { SetPosition(WithAxis(GetPosition(), 0, x)); }
void Base::SetPositionY(float y) { SetPosition(WithAxis(GetPosition(), 1, y)); }
// Reads and writes the transform directly, since PositionChannel would discard the new z on a UI
// object. GetPosition would not do as the source either: its x and y are anchored coordinates
// there, not the transform's own.
void Base::SetPositionZ(float z) { transform()->SetPosition(WithAxis(transform()->Position(), 2, z)); }
void Base::SetLocalPosition(const Vector3& position) { PositionChannel(transform(), true).set(position); }
void Base::SetLocalPositionX(float x) { SetLocalPosition(WithAxis(GetLocalPosition(), 0, x)); }
void Base::SetLocalPositionY(float y) { SetLocalPosition(WithAxis(GetLocalPosition(), 1, y)); }
void Base::SetLocalPositionZ(float z) { transform()->SetLocalPosition(WithAxis(transform()->LocalPosition(), 2, z)); }

void Base::SetRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }
void Base::SetRotation(const Vector3& euler) { transform()->SetEulerAngles(euler); }
void Base::SetLocalRotation(const Quaternion& rotation) { transform()->SetLocalRotation(rotation); }
void Base::SetLocalRotation(const Vector3& euler) { transform()->SetLocalEulerAngles(euler); }
// The other two angles are those the transform reports now, which need not be the numbers last
// passed to a setter: they come back within [0, 360), so -30 may be read as 330.
void Base::SetRotationX(float degrees) { SetRotation(WithAxis(GetEulerRotation(), 0, degrees)); }
void Base::SetRotationY(float degrees) { SetRotation(WithAxis(GetEulerRotation(), 1, degrees)); }
void Base::SetRotationZ(float degrees) { SetRotation(WithAxis(GetEulerRotation(), 2, degrees)); }
void Base::SetLocalRotationX(float degrees) { SetLocalRotation(WithAxis(GetLocalEulerRotation(), 0, degrees)); }
void Base::SetLocalRotationY(float degrees) { SetLocalRotation(WithAxis(GetLocalEulerRotation(), 1, degrees)); }
void Base::SetLocalRotationZ(float degrees) { SetLocalRotation(WithAxis(GetLocalEulerRotation(), 2, degrees)); }

void Base::SetScale(const Vector3& scale) { transform()->SetLocalScale(scale); }
void Base::SetScale(float scale) { SetScale(Vector3(scale)); }
void Base::SetScale(float x, float y, float z) { SetScale(Vector3(x, y, z)); }
void Base::SetScaleX(float x) { SetScale(WithAxis(GetScale(), 0, x)); }
void Base::SetScaleY(float y) { SetScale(WithAxis(GetScale(), 1, y)); }
void Base::SetScaleZ(float z) { SetScale(WithAxis(GetScale(), 2, z)); }

// A subclass that overrides this must call it too, or disabling the behaviour no longer kills its
// sequences from here.
void Base::OnDisable() { KillSequences(false); }

// The returned handle and the list entry refer to the same sequence, so the caller can go on
// configuring it, for instance by giving it the id that PauseSequence and KillSequence look for.
engine::Sequence Base::Sequence(std::initializer_list<Tween> tweens) {
  engine::Sequence sequence = Tweens().NewSequence();
  // Lets UI animation keep running while the time scale is 0, as it is when ApplicationManager
  // pauses the game with its time-scale option on.
  if (IsUi()) sequence.SetUpdate(true);
  for (const Tween& tween : tweens) sequence.Append(tween);
  // Targeting this behaviour makes its destruction kill the sequence quietly, so the kill
  // callback below never runs on a freed Base.
  sequence.SetTarget(this);
  // The callback holds its own copy of the handle, because the local variable is gone by the time
  // the sequence dies.
  sequence.OnKill([this, sequence] { Forget(sequence); });
  sequences.push_back(sequence);
  return sequence;
}

// Finding nothing is normal: KillSequence and KillSequences have already emptied the entry out
// when their kill triggers this callback. For a sequence that ends by itself, this is what removes
// it.
void Base::Forget(const engine::Sequence& sequence) {
  auto it = std::find(sequences.begin(), sequences.end(), sequence);
  if (it != sequences.end()) sequences.erase(it);
}

// An id need not be unique: each match is paused, and no match means nothing happens.
void Base::PauseSequence(const engine::TweenId& id) {
  for (auto& s : sequences)
    if (s.HasId(id)) s.Pause();
}

void Base::PauseSequences() {
  for (auto& s : sequences) s.Pause();
}

void Base::ResumeSequence(const engine::TweenId& id) {
  for (auto& s : sequences)
    if (s.HasId(id)) s.Play();
}

// Also restarts sequences that were paused one by one through PauseSequence; no record is kept of
// who paused what.
void Base::ResumeSequences() {
  for (auto& s : sequences) s.Play();
}

void Base::KillSequence(const engine::TweenId& id, bool complete) {
  // Take them off the list first: completion callbacks may start new sequences.
  std::vector<engine::Sequence> doomed;
  // Going backwards keeps an erase from shifting entries not yet visited, and the `i-- > 0` form
  // copes with an empty list despite the unsigned index. With A, B, C where A and C match, C is
  // taken at 2, B skipped at 1 and A taken at 0, so C is killed before A.
  for (size_t i = sequences.size(); i-- > 0;) {
    if (!sequences[i].HasId(id)) continue;
    doomed.push_back(sequences[i]);
    sequences.erase(sequences.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (auto& s : doomed) s.Kill(complete);
}

void Base::KillSequences(bool complete) {
  // Emptying the member before the first kill means a sequence started by a completion callback
  // lands in the fresh list and survives this call.
  std::vector<engine::Sequence> doomed = std::move(sequences);
  sequences.clear();
  for (size_t i = doomed.size(); i-- > 0;) doomed[i].Kill(complete);
}

bool Base::ContainsSequence(const engine::TweenId& id) const {
  return std::any_of(sequences.begin(), sequences.end(), [&](const engine::Sequence& s) { return s.HasId(id); });
}

// Paused sequences count as well, since pausing leaves them in the list.
bool Base::IsAnySequenceRunning() const { return !sequences.empty(); }

// Built straight on the tween system, because Sequence would list it as owned and the pause and
// kill calls would then treat the delay as a sequence of its own.
engine::Sequence Base::Delay(float seconds) {
  engine::Sequence sequence = Tweens().NewSequence();
  sequence.AppendInterval(seconds);
  return sequence;
}

// The callback sits in a sequence of no length, so it fires when the enclosing sequence reaches
// it. Passed last it marks the finish; passed between two tweens it runs between them.
engine::Sequence Base::OnFinish(std::function<void()> callback) {
  engine::Sequence sequence = Tweens().NewSequence();
  sequence.PrependCallback(std::move(callback));
  return sequence;
}

// The tween's target is the transform, the object whose properties the pair reads and writes, and
// not this behaviour. Code that looks tweens up by target must use the transform.
Tween Base::TweenVector(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& end,
                        float duration) {
  Tween tween = Tweens().To(std::move(get), std::move(set), end, duration);
  return tween.SetTarget(transform());
}

Tween Base::TweenFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  Tween tween = Tweens().To(std::move(get), std::move(set), end, duration);
  return tween.SetTarget(transform());
}

namespace {
// One axis of a vector channel as a float channel; the other axes are read back at each step.
std::function<float()> AxisGetter(VectorChannel c, int axis) {
  // Takes the channel by value and moves the getter out of that copy, so the caller can pass the
  // same channel to AxisSetter afterwards.
  return [get = std::move(c.get), axis] { return get()[axis]; };
}
std::function<void(float)> AxisSetter(VectorChannel c, int axis) {
  // Reading the other axes at each step lets tweens on different axes overlap. From (0, 0, 0), an
  // X step to 3 writes (3, 0, 0) and a Y step to 4 then writes (3, 4, 0). A whole-vector tween
  // running beside them would overwrite both.
  return [get = std::move(c.get), set = std::move(c.set), axis](float v) { set(WithAxis(get(), axis, v)); };
}
}  // namespace

Tween Base::Move(const Vector3& end, float duration) {
  VectorChannel c = PositionChannel(transform(), false);
  return TweenVector(c.get, c.set, end, duration);
}
Tween Base::MoveX(float end, float duration) {
  VectorChannel c = PositionChannel(transform(), false);
  return TweenFloat(AxisGetter(c, 0), AxisSetter(c, 0), end, duration);
}
Tween Base::MoveY(float end, float duration) {
  VectorChannel c = PositionChannel(transform(), false);
  return TweenFloat(AxisGetter(c, 1), AxisSetter(c, 1), end, duration);
}
Tween Base::MoveZ(float end, float duration) {
  // PositionChannel would not work here: on a UI object it reads z as 0 and ignores the z written,
  // so the tween would run without moving anything.
  VectorChannel c = DepthChannel(transform(), false);
  return TweenFloat(AxisGetter(c, 2), AxisSetter(c, 2), end, duration);
}
// On a UI object this does the same as Move, since both end up on the anchored position.
Tween Base::MoveLocal(const Vector3& end, float duration) {
  VectorChannel c = PositionChannel(transform(), true);
  return TweenVector(c.get, c.set, end, duration);
}
Tween Base::MoveLocalX(float end, float duration) {
  VectorChannel c = PositionChannel(transform(), true);
  return TweenFloat(AxisGetter(c, 0), AxisSetter(c, 0), end, duration);
}
Tween Base::MoveLocalY(float end, float duration) {
  VectorChannel c = PositionChannel(transform(), true);
  return TweenFloat(AxisGetter(c, 1), AxisSetter(c, 1), end, duration);
}
Tween Base::MoveLocalZ(float end, float duration) {
  VectorChannel c = DepthChannel(transform(), true);
  return TweenFloat(AxisGetter(c, 2), AxisSetter(c, 2), end, duration);
}

// Interpolates the quaternion itself, so turning from 350 to 10 degrees about one axis covers 20
// degrees. Prefer this form when the direction of travel should be the short one.
Tween Base::Rotate(const Quaternion& end, float duration) {
  Transform* t = transform();
  Tween tween = Tweens().To([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end, duration);
  return tween.SetTarget(t);
}
// Each angle runs numerically from its current value to the end value. From 350 to 10 it goes back
// through 180, a sweep of 340 degrees; an end of 370 goes forward by 20 instead.
Tween Base::Rotate(const Vector3& euler, float duration) {
  VectorChannel c = EulerChannel(transform(), false);
  return TweenVector(c.get, c.set, euler, duration);
}
// The other two angles are read once, when the tween is made, and all three are written at each
// step. Unlike MoveX and MoveY, a RotateX and a RotateY that overlap therefore overwrite each
// other's angle.
Tween Base::RotateX(float degrees, float duration) {
  return Rotate(WithAxis(GetEulerRotation(), 0, degrees), duration);
}
Tween Base::RotateY(float degrees, float duration) {
  return Rotate(WithAxis(GetEulerRotation(), 1, degrees), duration);
}
Tween Base::RotateZ(float degrees, float duration) {
  return Rotate(WithAxis(GetEulerRotation(), 2, degrees), duration);
}
Tween Base::RotateLocal(const Quaternion& end, float duration) {
  Transform* t = transform();
  Tween tween =
      Tweens().To([t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration);
  return tween.SetTarget(t);
}
// Has the same per-component travel as the world-space Euler form, but measured against the
// parent.
Tween Base::RotateLocal(const Vector3& euler, float duration) {
  VectorChannel c = EulerChannel(transform(), true);
  return TweenVector(c.get, c.set, euler, duration);
}
Tween Base::RotateLocalX(float degrees, float duration) {
  return RotateLocal(WithAxis(GetLocalEulerRotation(), 0, degrees), duration);
}
Tween Base::RotateLocalY(float degrees, float duration) {
  return RotateLocal(WithAxis(GetLocalEulerRotation(), 1, degrees), duration);
}
Tween Base::RotateLocalZ(float degrees, float duration) {
  return RotateLocal(WithAxis(GetLocalEulerRotation(), 2, degrees), duration);
}

Tween Base::Scale(const Vector3& end, float duration) {
  VectorChannel c = ScaleChannel(transform());
  return TweenVector(c.get, c.set, end, duration);
}
Tween Base::Scale(float end, float duration) { return Scale(Vector3(end), duration); }
// Other axes are read back at each step, so ScaleX, ScaleY and ScaleZ can overlap without undoing
// one another.
Tween Base::ScaleX(float end, float duration) {
  VectorChannel c = ScaleChannel(transform());
  return TweenFloat(AxisGetter(c, 0), AxisSetter(c, 0), end, duration);
}
Tween Base::ScaleY(float end, float duration) {
  VectorChannel c = ScaleChannel(transform());
  return TweenFloat(AxisGetter(c, 1), AxisSetter(c, 1), end, duration);
}
Tween Base::ScaleZ(float end, float duration) {
  VectorChannel c = ScaleChannel(transform());
  return TweenFloat(AxisGetter(c, 2), AxisSetter(c, 2), end, duration);
}

// The image wins when an object has both, and the text is then left alone. The result can be null,
// so callers have to check it before use.
engine::Graphic* Base::ColorTarget(const char* operation) const {
  engine::Graphic* graphic = gameObject()->GetComponent<engine::Image>();
  if (!graphic) graphic = gameObject()->GetComponent<engine::Text>();
  if (!graphic)
    engine::Log::Error("Corvid", std::string(operation) + " is not implemented for \"" + gameObject()->Name +
                                     "\": it has neither an image nor a text");
  return graphic;
}

// Writes alpha into the colour as it stands at each step, so a red, green or blue changed
// meanwhile is kept. A Color tween running at the same time writes alpha too, and the two would
// compete.
Tween Base::Fade(float alpha, float duration) {
  engine::Graphic* g = ColorTarget("Fade");
  if (!g) return {};
  Tween tween = Tweens().To([g] { return g->GetColor().a; },
                            [g](float a) {
                              engine::Color c = g->GetColor();
                              c.a = a;
                              g->SetColor(c);
                            },
                            alpha, duration);
  // The target is the graphic, not the transform, because the lambdas hold a pointer to that
  // component, which can be removed while its object lives on.
  return tween.SetTarget(g);
}

Tween Base::Color(const engine::Color& end, float duration) {
  engine::Graphic* g = ColorTarget("Color");
  if (!g) return {};
  Tween tween = Tweens().To([g] { return g->GetColor(); }, [g](engine::Color c) { g->SetColor(c); }, end, duration);
  return tween.SetTarget(g);
}

// A result of 0 can mean a fully transparent graphic or none at all; only the logged error tells
// them apart.
float Base::GetFade() const {
  engine::Graphic* g = ColorTarget("GetFade");
  return g ? g->GetColor().a : 0.0f;
}

void Base::SetFade(float alpha) {
  if (engine::Graphic* g = ColorTarget("SetFade")) {
    engine::Color c = g->GetColor();
    c.a = alpha;
    g->SetColor(c);
  }
}

engine::Color Base::GetColor() const {
  engine::Graphic* g = ColorTarget("GetColor");
  return g ? g->GetColor() : engine::Color::Clear();
}

void Base::SetColor(const engine::Color& color) {
  if (engine::Graphic* g = ColorTarget("SetColor")) g->SetColor(color);
}

void Base::Activate() { gameObject()->SetActive(true); }
void Base::Deactivate() { gameObject()->SetActive(false); }

// This is a routine and not a sequence, so KillSequences does not cancel it and
// IsAnySequenceRunning does not count it. The returned handle is what the caller has to refer to
// it.
engine::RoutineHandle Base::DelayAction(float delay, std::function<void()> action, bool timeIndependent) {
  return DelayRoutine::StartOn(*this, delay, std::move(action), timeIndependent);
}

}  // namespace Corvid
