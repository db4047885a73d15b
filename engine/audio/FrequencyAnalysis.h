#pragma once
// How the power of a stretch of sound spreads over frequency: one FFT of the whole stretch.
#include <span>
#include <vector>

namespace engine {

enum class AnalysisWindow {
  None,            ///< for a sound that starts and ends in silence: nothing is lost at its edges
  BlackmanHarris,  ///< for a cut from a steady tone: leakage below −92 dB, so faint partials show
};

class FrequencyAnalysis {
 public:
  /// The spectrum of `samples` at `sampleRate` Hz, zero-padded to a power of two.
  FrequencyAnalysis(std::span<const float> samples, int sampleRate, AnalysisWindow window = AnalysisWindow::None);

  /// Hz between neighbouring bins.
  float BinHz() const { return _binHz; }
  /// Bins from 0 Hz up to half the sample rate.
  int Bins() const { return static_cast<int>(_power.size()); }
  /// Power of bin `i`, in the units of a mean square: the bins of a steady sine of amplitude 1
  /// sum to 0.5 (windowed), those of a clip to its energy per sample (unwindowed).
  float Power(int i) const { return _power[static_cast<size_t>(i)]; }
  /// Summed power of the bins whose centre lies in [lowHz, highHz).
  float Band(float lowHz, float highHz) const;
  float Total() const;

  /// The FFT used here, in place: `re` and `im` of one power-of-two length.
  static void Transform(std::vector<double>& re, std::vector<double>& im);

 private:
  std::vector<float> _power;
  float _binHz;
};

}  // namespace engine
