#pragma once
// A height field: a grid of heights whose corner sample (0, 0) sits at the object's origin and
// which spans sizeX by sizeZ along local X and Z. Static, like MeshCollider.
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

class TerrainCollider : public Collider {
  public:
    TerrainCollider();
    ~TerrainCollider() override;

    /// `heights[z * samplesX + x]` in metres; needs at least 2 x 2 samples. The collision
    /// shape (with its edge data, tens of milliseconds for a large field) is built here, while
    /// the level loads, for the object's scale now; the world takes it at its next rebuild.
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, float sizeX,
                    float sizeZ);
    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ShapeOffset() const override;
    bool staticOnly() const override { return true; }

  private:
    std::unique_ptr<btCollisionShape> Build(Vec3 scale) const;

    mutable std::unique_ptr<btCollisionShape> ready_;  // built by SetHeights, not yet taken
    Vec3 readyScale_;
    int samplesX_ = 0;
    int samplesZ_ = 0;
    std::vector<float> heights_;
    float sizeX_ = 0;
    float sizeZ_ = 0;
    float minHeight_ = 0;
    float maxHeight_ = 0;
};

}  // namespace eng
