#pragma once
// Base of everything that lives in a scene, and the weak handle that outlives it safely.
#include <memory>
#include <string>

namespace engine {

/// A scene-graph object (game object or component) with an id and a liveness token.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique per process, never reused.
  int GetInstanceID() const { return _instanceId; }
  /// Expires the moment the object is destroyed; weak handles watch it.
  std::weak_ptr<const char> LifeToken() const { return _life; }

 private:
  std::shared_ptr<const char> _life;
  int _instanceId;
};

/// Weak handle to an Object: reads as null once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _ptr(object) {
    if (object) _life = static_cast<const Object*>(object)->LifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The object, or null once it was destroyed.
  T* Get() const { return _ptr && !_life.expired() ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = Ref(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<const char> _life;
};

}  // namespace engine
