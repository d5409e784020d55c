/*
 * Keeps one 32-bit row per layer, where a set bit means the two layers collide; each change is
 * written to both rows to keep them symmetric.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <spdlog/spdlog.h>

namespace eng {
namespace {
bool Valid(int layer) {
    return layer >= 0 && layer < LayerCollisionMatrix::kLayers;
}
}  // namespace

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        spdlog::error("IgnoreLayerCollision({}, {}): layers are 0..31", a, b);
        return;
    }
    uint32_t ba = 1u << a, bb = 1u << b;
    if (ignore) {
        // Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
        rows_[static_cast<size_t>(a)] &= ~bb;
        rows_[static_cast<size_t>(b)] &= ~ba;
    } else {
        rows_[static_cast<size_t>(a)] |= bb;
        rows_[static_cast<size_t>(b)] |= ba;
    }
}

bool LayerCollisionMatrix::IsIgnored(int a, int b) const {
    if (!Valid(a) || !Valid(b)) return false;
    return (rows_[static_cast<size_t>(a)] & (1u << b)) == 0;
}

uint32_t LayerCollisionMatrix::MaskOf(int layer) const {
    // Falls back to layer 0 as BitOf does, so an invalid layer gets a matching bit and mask.
    return rows_[static_cast<size_t>(Valid(layer) ? layer : 0)];
}

uint32_t LayerCollisionMatrix::BitOf(int layer) {
    return 1u << (Valid(layer) ? layer : 0);
}

}  // namespace eng
