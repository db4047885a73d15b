#pragma once
// The components of one kind on objects active in the hierarchy, for a service that walks them
// every frame (the renderer's meshes, lights, cameras …) instead of searching every object.
// A component joins from its OnActivated hook and leaves from OnDeactivated; it holds its
// ListPlace, so leaving is constant time and happens at the latest when it is destroyed.
#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ListPlace.h"
#include "engine/core/Service.h"

namespace engine {

template <class T>
class ActiveComponents : public Service, private ListPlace::List {
 public:
  /// Made by Engine::GetService when the first member joins.
  explicit ActiveComponents(Engine&) {}
  ~ActiveComponents() override {
    for (ListPlace* p : _places)
      if (p) p->_list = nullptr;
  }

  /// `member` joins its engine's list at the end; nothing when `place` is already listed.
  static void Join(T& member, ListPlace& place) {
    if (!place.Listed()) member.GetEngine().template GetService<ActiveComponents>().Add(&member, place);
  }
  /// The members, in the order they joined.
  const std::vector<T*>& Members() {
    CloseGaps();
    return _members;
  }

 private:
  void Add(T* member, ListPlace& place) {
    // Closed here too, so a list nobody reads stays linear in its members however many come and go.
    if (_gaps > _members.size() / 2) CloseGaps();
    place._list = this;
    place._index = _members.size();
    _members.push_back(member);
    _places.push_back(&place);
  }
  void Drop(std::size_t index) override {
    _members[index] = nullptr;
    _places[index] = nullptr;
    ++_gaps;
  }
  // Members that left are taken out in one pass, the others keeping their order.
  void CloseGaps() {
    if (_gaps == 0) return;
    _gaps = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _members.size(); ++i) {
      if (!_members[i]) continue;
      _members[kept] = _members[i];
      _places[kept] = _places[i];
      _places[kept]->_index = kept;
      ++kept;
    }
    _members.resize(kept);
    _places.resize(kept);
  }

  std::vector<T*> _members;
  std::vector<ListPlace*> _places;
  std::size_t _gaps = 0;
};

}  // namespace engine
