#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"

namespace eng {
namespace {

// The BVH shape only points at its triangles and at its edge data: both live as long as it.
struct MeshHolder {
    std::unique_ptr<btTriangleMesh> mesh;
    btTriangleInfoMap edges;
};
struct OwningMeshShape : MeshHolder, btBvhTriangleMeshShape {
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> m)
        : MeshHolder{std::move(m), {}}, btBvhTriangleMeshShape(mesh.get(), true) {
        // Lets contacts on shared edges use the face normal (no bumps when rolling across).
        btGenerateInternalEdgeInfo(this, &edges);
    }
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vec3 scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    const int n = static_cast<int>(vertices_.size());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        mesh->addTriangle(ToBt(Scale(vertices_[static_cast<size_t>(a)], scale)),
                          ToBt(Scale(vertices_[static_cast<size_t>(b)], scale)),
                          ToBt(Scale(vertices_[static_cast<size_t>(c)], scale)));
    }
    if (mesh->getNumTriangles() == 0) {
        spdlog::warn("mesh collider on '{}' has no triangles; it collides with nothing",
                     gameObject().name());
        return nullptr;
    }
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}

}  // namespace eng
