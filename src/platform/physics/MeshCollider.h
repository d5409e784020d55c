#pragma once
// A static triangle mesh in the object's local units (level geometry). It never moves with a
// Rigidbody; if its Transform moves it teleports like any static collider.
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
  public:
    /// Triangles as three indices each into `vertices`; out-of-range triangles are dropped.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    bool staticOnly() const override { return true; }

  private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
