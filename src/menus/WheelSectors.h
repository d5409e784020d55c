#pragma once
// Keeps the wheel's prize tiles on their circle as the wheel turns: tile i sits at its own
// angle on the wheel plus the wheel's rotation about z, `radius` canvas units from the
// centre, upright so that its picture and amount stay readable. The pointer is at the top:
// angle 0, counted counter-clockwise.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class WheelSectors : public eng::Component {
  public:
    struct Tile {
        eng::Ref<eng::GameObject> tile;
        float angle = 0;  ///< on the wheel, degrees counter-clockwise from the pointer
    };
    eng::Ref<eng::GameObject> wheel;  ///< the turning object (its z rotation)
    std::vector<Tile> tiles;
    float radius = 260;

    /// Where a tile at `angle` on the wheel is, with the wheel turned by `wheelDegrees`.
    static eng::Vec2 PositionOf(float angle, float wheelDegrees, float radius);

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};
