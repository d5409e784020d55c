#pragma once
// Coarse copies of meshes for models drawn small on screen (level of detail at the low
// quality levels): vertices that fall into one cell of a grid over the mesh's box are merged
// into one, and triangles left without area are dropped. Flat faces stay flat where their
// normals differ (vertices of one cell merge by where their normal points), and a merged
// position is the cell's mean, the same for every vertex of it, so no cracks open.
// A software rasteriser pays for every triangle on the processor that submits it, however
// few pixels it covers; a sphere of 192 triangles a dozen pixels wide needs a tenth of them.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace eng {

class MeshLod {
  public:
    /// Grid cells along the longest axis of the mesh's box (shorter axes get fewer, at
    /// least two).
    static constexpr int kCells = 5;
    /// Meshes with fewer triangles are drawn as they are: boxes, planes, low cones.
    static constexpr int kMinTriangles = 24;

    /// A coarse copy of `mesh` (`cells` along its longest axis), or null when it would not save at
    /// least half of the triangles.
    static MeshPtr Simplify(const Mesh& mesh, int cells = kCells);

    /// The coarse copy of `mesh`, made on first use and kept while the mesh lives; `mesh`
    /// itself when simplifying does not pay.
    const MeshPtr& Coarse(const MeshPtr& mesh);
    /// Forgets the copies of meshes that no longer exist; call now and then.
    void Sweep();
    size_t size() const { return copies_.size(); }

  private:
    struct Grid;
    static MeshPtr Cluster(const Mesh& mesh, const Grid& grid);
    struct Copy {
        std::weak_ptr<const Mesh> of;
        MeshPtr coarse;  // null: draw the mesh itself
    };
    std::unordered_map<uint64_t, Copy> copies_;
};

}  // namespace eng
