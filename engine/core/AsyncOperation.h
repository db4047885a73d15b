#pragma once
// Progress of an asynchronous scene load.

namespace engine {

class AsyncOperation {
 public:
  /// 0..0.9 while loading; stays at 0.9 until activation is allowed, then 1.
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

 private:
  friend class SceneManager;
  float _progress = 0;
  bool _done = false;
  bool _allowActivation = true;
};

}  // namespace engine
