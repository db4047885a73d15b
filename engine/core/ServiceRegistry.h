#pragma once
// Services by type for one owner (the engine or a scene): created on first use as T(owner),
// run at each frame phase in creation order, destroyed in reverse order.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

template <class Owner>
class ServiceRegistry {
 public:
  ~ServiceRegistry() { Clear(); }

  /// The service of type T, created on first use as T(owner).
  template <class T> T& Get(Owner& owner) {
    if (T* existing = Find<T>()) return *existing;
    auto s = std::make_unique<T>(owner);
    T& ref = *s;
    _index[typeid(T)] = s.get();
    _services.push_back(std::move(s));
    return ref;
  }
  /// The service of type T if it exists, else null.
  template <class T> T* Find() const {
    auto it = _index.find(typeid(T));
    return it == _index.end() ? nullptr : static_cast<T*>(it->second);
  }
  /// Calls every service at `phase`; services created meanwhile join in.
  void RunPhase(FramePhase phase) {
    for (size_t i = 0; i < _services.size(); ++i) _services[i]->OnPhase(phase);
  }
  /// Destroys every service, the newest first.
  void Clear() {
    while (!_services.empty()) {
      _index.erase(typeid(*_services.back()));
      _services.pop_back();
    }
    _index.clear();
  }

 private:
  std::vector<std::unique_ptr<Service>> _services;
  std::unordered_map<std::type_index, Service*> _index;
};

}  // namespace engine
