#pragma once
// Triangle mesh data for the renderer: positions, normals, texture coordinates, vertex
// colours and indices, with local bounds. Meshes are shared read-only between renderers
// (MeshPtr); every Mesh object has its own id, so a renderer can batch by it.
// Winding: Cross(v1 - v0, v2 - v0) points out of the front face (clockwise seen from the
// front in our left-handed space).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"

namespace eng {

class Mesh {
  public:
    Mesh();
    /// A copy is a new mesh with its own id.
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh& o);
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;      ///< one per vertex, or empty
    std::vector<Vec2> uv;           ///< one per vertex, or empty
    std::vector<Color> colors;      ///< one per vertex, or empty (white)
    std::vector<uint32_t> indices;  ///< three per triangle

    uint64_t id() const { return id_; }
    Bounds bounds() const { return bounds_; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    void RecalculateBounds();
    /// Smooth normals: each vertex gets the area-weighted mean of its triangles' normals.
    void RecalculateNormals();
    /// True when every attribute has one entry per vertex and every index is in range.
    bool IsValid() const;

  private:
    uint64_t id_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eng
