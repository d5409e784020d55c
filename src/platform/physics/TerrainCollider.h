#pragma once
// A height field: a grid of heights whose corner sample (0, 0) sits at the object's origin and
// which spans sizeX by sizeZ along local X and Z. Static, like MeshCollider.
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

class TerrainCollider : public Collider {
  public:
    /// `heights[z * samplesX + x]` in metres; needs at least 2 x 2 samples.
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, float sizeX,
                    float sizeZ);
    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ShapeOffset() const override;
    bool staticOnly() const override { return true; }

  private:
    int samplesX_ = 0;
    int samplesZ_ = 0;
    std::vector<float> heights_;
    float sizeX_ = 0;
    float sizeZ_ = 0;
    float minHeight_ = 0;
    float maxHeight_ = 0;
};

}  // namespace eng
