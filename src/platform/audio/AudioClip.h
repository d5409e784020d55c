#pragma once
// A sound: mono float samples at a sample rate, shared by every source that plays it.
// A clip without samples is silent but still has a length, so headless runs and tests see
// the same playback timing as a window.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    /// A silent clip of `lengthSeconds`.
    static std::shared_ptr<const AudioClip> Silent(std::string name, float lengthSeconds);
    /// A clip of mono samples in -1..1 at `sampleRate` Hz.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate,
                                                        std::vector<float> samples);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    /// Sample at `seconds` into the clip (nearest earlier sample), 0 past the end.
    float SampleAt(double seconds) const;

  private:
    AudioClip(std::string name, float length, int rate, std::vector<float> samples)
        : name_(std::move(name)),
          length_(length),
          sampleRate_(rate),
          samples_(std::move(samples)) {}
    std::string name_;
    float length_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
