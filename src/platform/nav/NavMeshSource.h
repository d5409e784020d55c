#pragma once
// The static geometry a navigation mesh is built from: world-space triangles. Winding does not
// matter; the builder turns every triangle to face up (see NavMeshBuilder).
#include <vector>

#include "platform/core/MathTypes.h"

namespace eng {

class NavMeshSource {
  public:
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    /// A quad a-b-c-d as two triangles.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A solid box: its top is walkable, its sides block.
    void AddBox(Vec3 center, Vec3 size, Quat rotation = Quat::Identity());

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  private:
    std::vector<Vec3> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
