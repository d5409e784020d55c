#pragma once
// Seedable random numbers with the engine's range conventions.
#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    /// Integer in [min, max); returns min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    /// Float in [min, max] (both ends included).
    float Range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * Value();
    }
    /// Float in [0, 1].
    float Value() {
        return static_cast<float>(gen_() - gen_.min()) /
               static_cast<float>(gen_.max() - gen_.min());
    }

  private:
    std::mt19937_64 gen_;
};

}  // namespace eng
