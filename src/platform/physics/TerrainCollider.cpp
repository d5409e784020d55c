#include "platform/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/TerrainEdges.h"

namespace eng {
namespace {

// Bullet reads the heights and the edge data in place: the shape carries its own.
struct HeightHolder {
    std::vector<float> heights;
    btTriangleInfoMap edges;
};
struct OwningHeightfield : HeightHolder, btHeightfieldTerrainShape {
    OwningHeightfield(int w, int l, std::vector<float> h, float lo, float hi)
        : HeightHolder{std::move(h), {}},
          btHeightfieldTerrainShape(w, l, heights.data(), lo, hi, 1, false),
          samplesX(w),
          samplesZ(l) {}
    /// After scaling: the edge data is computed from the scaled triangles.
    void BuildEdges() { BuildTerrainEdges(*this, samplesX, samplesZ, edges); }
    int samplesX, samplesZ;
};

}  // namespace

TerrainCollider::TerrainCollider() = default;
TerrainCollider::~TerrainCollider() = default;

void TerrainCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights,
                                 float sizeX, float sizeZ) {
    if (samplesX < 2 || samplesZ < 2 ||
        heights.size() != static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ)) {
        spdlog::error("terrain collider on '{}': {} heights do not make a {} x {} grid (>= 2 x 2)",
                      gameObject().name(), heights.size(), samplesX, samplesZ);
        samplesX_ = samplesZ_ = 0;
        heights_.clear();
        ready_.reset();
        ShapeChanged();
        return;
    }
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    heights_ = std::move(heights);
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
    auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
    readyScale_ = transform().lossyScale();
    ready_ = Build(readyScale_);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(Vec3 scale) const {
    if (ready_ && scale == readyScale_) return std::move(ready_);
    ready_.reset();
    return Build(scale);
}

std::unique_ptr<btCollisionShape> TerrainCollider::Build(Vec3 scale) const {
    if (heights_.empty()) return nullptr;
    auto shape =
        std::make_unique<OwningHeightfield>(samplesX_, samplesZ_, heights_, minHeight_, maxHeight_);
    float cellX = sizeX_ / static_cast<float>(samplesX_ - 1);
    float cellZ = sizeZ_ / static_cast<float>(samplesZ_ - 1);
    shape->setLocalScaling(
        btVector3(cellX * std::fabs(scale.x), std::fabs(scale.y), cellZ * std::fabs(scale.z)));
    shape->BuildEdges();
    // Per-chunk height bounds: a ray skips the chunks it passes above or below.
    shape->buildAccelerator();
    return shape;
}

Vec3 TerrainCollider::ShapeOffset() const {
    // Bullet centres the field on its bounding box; our origin is the first sample.
    return {sizeX_ * 0.5f, (minHeight_ + maxHeight_) * 0.5f, sizeZ_ * 0.5f};
}

}  // namespace eng
