/*
 * Stores each pose relative to the parent and derives the world matrix and rotation lazily. The
 * local setters mark the transform and its descendants dirty; world getters go through
 * UpdateWorld, which recomputes what is dirty from the parent chain. World setters convert their
 * value into the parent's space and hand it to the local setters. Sibling order lives in the
 * parent's child list, or in the scene's root list for a transform without a parent, and
 * SiblingList picks between them.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::~Transform() = default;

void Transform::MarkDirty() {
  if (_dirty) return;  // descendants of a dirty transform are dirty already
  _dirty = true;
  for (Transform* c : _children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!_dirty) return;
  // Applied right to left: scale, then rotation, then translation.
  Matrix4 local = glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                  glm::scale(Matrix4(1), _localScale);
  if (_parent) {
    // Asking the parent brings the whole chain above up to date first, so a clean transform has no
    // dirty ancestor; MarkDirty's early return relies on that.
    _world = _parent->LocalToWorldMatrix() * local;
    // Combined from rotations rather than taken out of the matrix, so scale cannot distort it.
    _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
  } else {
    _world = local;
    _worldRotation = _localRotation;
  }
  _dirty = false;
}

Vector3 Transform::Position() const {
  UpdateWorld();
  return Vector3(_world[3]);
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(_parent ? Vector3(_parent->WorldToLocalMatrix() * Vector4(p, 1)) : p);
}

void Transform::SetLocalPosition(const Vector3& p) {
  _localPosition = p;
  // Clearing the flag gets past MarkDirty's early return, so the children are visited even if this
  // transform was already dirty.
  _dirty = false;
  MarkDirty();
}

Quaternion Transform::Rotation() const {
  UpdateWorld();
  return _worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
  // Solves parent rotation * local = q for the local rotation.
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void Transform::SetLocalRotation(const Quaternion& q) {
  _localRotation = glm::normalize(q);
  _dirty = false;
  MarkDirty();
}

Vector3 Transform::EulerAngles() const { return Mathf::ToEuler(Rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Mathf::Euler(d)); }
Vector3 Transform::LocalEulerAngles() const { return Mathf::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(Mathf::Euler(d)); }

void Transform::SetLocalScale(const Vector3& s) {
  _localScale = s;
  _dirty = false;
  MarkDirty();
}

// Multiplied axis by axis, ignoring rotations between the levels: 2 under 3 gives 6.
Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }

void Transform::SetForward(const Vector3& direction) { SetRotation(Mathf::LookRotation(direction)); }

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 d = target - Position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(d, d) < 1e-12f) return;
  SetRotation(Mathf::LookRotation(d, up));
}

void Transform::Translate(const Vector3& delta, Space space) {
  // TransformDirection only rotates, so the distance moved does not depend on the scale.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion r = Mathf::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(_localRotation * r);
  else
    SetRotation(r * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Mathf::AngleAxis(degrees, axis);
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  UpdateWorld();
  return Vector3(_world * Vector4(local, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(WorldToLocalMatrix() * Vector4(world, 1));
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return Rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  UpdateWorld();
  // With w = 0 the translation drops out while rotation and scale still apply.
  return Vector3(_world * Vector4(local, 0));
}

Matrix4 Transform::LocalToWorldMatrix() const {
  UpdateWorld();
  return _world;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

std::vector<Transform*>& Transform::SiblingList() {
  return _parent ? _parent->_children : gameObject()->GetScene()->Roots();
}

void Transform::LeaveHierarchy() {
  // From the back: a scene's teardown destroys its last root each time.
  auto& list = SiblingList();
  auto it = std::find(list.rbegin(), list.rend(), this);
  // A reverse iterator's base() lies one past its element, so the step by next() gives the forward
  // iterator to erase.
  if (it != list.rend()) list.erase(std::next(it).base());
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Starts at the new parent itself, so parenting a transform to itself is refused too.
  for (Transform* p = parent; p; p = p->_parent)
    if (p == this) {
      Log::Error("Transform", "Cannot parent '" + gameObject()->Name + "' under its own descendant");
      return;
    }
  // The world pose must be read before the parent changes, as it is derived from the old one.
  Vector3 pos = Position();
  Quaternion rot = Rotation();
  Vector3 scale = LossyScale();
  // Has to come before _parent changes, because SiblingList chooses the list by it.
  std::erase(SiblingList(), this);
  _parent = parent;
  // The subtree follows its new parent into that scene; with a null parent it becomes a root of
  // the scene it is in.
  if (parent && parent->gameObject()->GetScene() != gameObject()->GetScene())
    GameObject::MoveTree(*gameObject(), *parent->gameObject()->GetScene());
  SiblingList().push_back(this);
  _dirty = false;
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // World scale 6 under a parent of 2 becomes local 3. An axis where the parent's scale is 0
    // cannot be divided and takes the world value.
    Vector3 ps = parent ? parent->LossyScale() : Vector3(1);
    SetLocalScale(Vector3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                          ps.z != 0 ? scale.z / ps.z : scale.z));
  }
  gameObject()->RefreshActiveInHierarchy();
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[index];
}

int Transform::GetSiblingIndex() const {
  auto& list = const_cast<Transform*>(this)->SiblingList();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C.
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Goes down one name per level and takes the first child that matches, without trying a later one
// of the same name if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->_children)
      if (c->gameObject()->Name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path never leaves this transform and gives null.
  return const_cast<Transform*>(t == this ? nullptr : t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
