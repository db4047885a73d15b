#pragma once
// Counts GL contexts: a GPU copy made under an older generation belongs to a lost context.
namespace engine {

class GpuGeneration {
 public:
  /// The generation of the current context (starts at 1).
  static int Current() { return _current; }
  /// Marks every existing GPU copy as lost; each is rebuilt from its CPU copy on next use.
  static void Advance() { ++_current; }

 private:
  static inline int _current = 1;
};

}  // namespace engine
