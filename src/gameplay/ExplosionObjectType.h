#pragma once
// A destructible prop of destruction mode: wrecking it earns points by its size, and reaching
// the level's target ends the level.
#include <cstdint>

#include "platform/core/Component.h"

enum class ExplosionType : int32_t { small = 0, medium = 1, large = 2 };

class ExplosionObjectType : public eng::Component {
  public:
    ExplosionType explosionType = ExplosionType::small;

    /// 50, 100 or 200 by size; 0 for any other value.
    static int PointsOf(ExplosionType type);
    /// Adds the points and shows them; 0.8 s of wall-clock time later the total, and the
    /// level-complete request once the target is reached. Every call counts, also for an
    /// object that was wrecked before.
    void AddPoint();
};
