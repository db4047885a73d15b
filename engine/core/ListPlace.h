#pragma once
// A component's place in an ActiveComponents list (see ActiveComponents.h); it leaves the list
// when destroyed, so a destroyed component is never walked.
#include <cstddef>

namespace engine {

/// A member's place in an ActiveComponents list; leaves the list when destroyed.
class ListPlace {
 public:
  ListPlace() = default;
  ~ListPlace() { Leave(); }
  ListPlace(const ListPlace&) = delete;
  ListPlace& operator=(const ListPlace&) = delete;

  /// Whether it is in a list.
  bool Listed() const { return _list != nullptr; }
  /// Leaves the list it is in (nothing when in none).
  void Leave();

 private:
  template <class T>
  friend class ActiveComponents;
  class List {
   public:
    virtual void Drop(std::size_t index) = 0;

   protected:
    ~List() = default;
  };
  List* _list = nullptr;
  std::size_t _index = 0;
};

inline void ListPlace::Leave() {
  if (!_list) return;
  _list->Drop(_index);
  _list = nullptr;
}

}  // namespace engine
