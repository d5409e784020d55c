/*
 * Builds immutable clips behind shared pointers and reads single samples from them; a silent clip
 * has a length but no samples, and SampleAt gives 0 for it.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace eng {

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float lengthSeconds) {
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::max(0.0f, lengthSeconds), 0, {}));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate,
                                                        std::vector<float> samples) {
    // Keeps a zero or negative rate out of the division below.
    sampleRate = std::max(1, sampleRate);
    float length = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), length, sampleRate, std::move(samples)));
}

float AudioClip::SampleAt(double seconds) const {
    if (samples_.empty() || seconds < 0) return 0.0f;
    // Rounds down: 0.26 s at 10 Hz is sample 2.
    auto i = static_cast<size_t>(seconds * sampleRate_);
    return i < samples_.size() ? samples_[i] : 0.0f;
}

}  // namespace eng
