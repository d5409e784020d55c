#pragma once
// Which of the 32 layers collide with which (triggers included). Symmetric; all pairs collide
// until told otherwise.
#include <array>
#include <cstdint>

namespace eng {

class LayerCollisionMatrix {
  public:
    static constexpr int kLayers = 32;

    LayerCollisionMatrix() { rows_.fill(0xffffffffu); }
    /// Out-of-range layers are ignored (and logged).
    void Ignore(int a, int b, bool ignore);
    bool IsIgnored(int a, int b) const;
    /// Bit mask of the layers that `layer` collides with.
    uint32_t MaskOf(int layer) const;
    /// The bit of `layer`, clamped into 0..31.
    static uint32_t BitOf(int layer);

  private:
    std::array<uint32_t, kLayers> rows_;
};

}  // namespace eng
