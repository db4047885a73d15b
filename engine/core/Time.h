#pragma once
// Frame clock of one engine: scaled and unscaled time, the fixed step, the frame counter.

namespace engine {

class Time {
 public:
  /// Scaled seconds of this frame (0 while the time scale is 0); the fixed step inside FixedUpdate.
  float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  /// Real seconds of this frame.
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  /// Scaled seconds since start.
  double Elapsed() const { return _elapsed; }
  /// Real seconds since start.
  double UnscaledElapsed() const { return _unscaledElapsed; }
  float TimeScale() const { return _timeScale; }
  /// Negative values are clamped to 0.
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  float FixedDeltaTime() const { return _fixedDeltaTime; }
  void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt > 0 ? dt : _fixedDeltaTime; }
  /// Frames begun since start; 1 during the first frame.
  int FrameCount() const { return _frameCount; }
  /// −1 means as fast as the display allows.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  /// Longest scaled step one frame may take, so a stall does not explode physics.
  float MaximumDeltaTime() const { return _maximumDeltaTime; }
  bool InFixedStep() const { return _inFixedStep; }

  /// Engine use: starts a frame of `realSeconds`.
  void BeginFrame(float realSeconds);
  /// Engine use: marks the fixed-step section.
  void SetInFixedStep(bool inside) { _inFixedStep = inside; }

 private:
  float _timeScale = 1.0f;
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  double _elapsed = 0.0;
  double _unscaledElapsed = 0.0;
  float _fixedDeltaTime = 0.02f;
  float _maximumDeltaTime = 1.0f / 3.0f;
  int _frameCount = 0;
  int _targetFrameRate = -1;
  bool _inFixedStep = false;
};

}  // namespace engine
