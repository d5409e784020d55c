#include "platform/render/MeshLod.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {

// Which of the six axis directions a normal points closest to.
int Facing(Vec3 n) {
    const Vec3 a{std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    if (a.x >= a.y && a.x >= a.z) return n.x >= 0 ? 0 : 1;
    if (a.y >= a.z) return n.y >= 0 ? 2 : 3;
    return n.z >= 0 ? 4 : 5;
}

}  // namespace

// Cells along each axis: `cells` along the longest one, fewer along shorter ones (cells
// about cubic), but at least two, so that a thin leg keeps a cross-section.
struct MeshLod::Grid {
    Vec3 lo, step;
    int nx, ny, nz;
    Grid(const Bounds& b, int cells) : lo(b.center - b.extents) {
        const Vec3 size = b.extents * 2;
        const float longest = std::max({size.x, size.y, size.z, 1e-6f});
        auto count = [&](float extent) {
            return std::clamp(static_cast<int>(std::lround(cells * extent / longest)), 2, cells);
        };
        nx = count(size.x);
        ny = count(size.y);
        nz = count(size.z);
        step = {size.x / static_cast<float>(nx), size.y / static_cast<float>(ny),
                size.z / static_cast<float>(nz)};
    }
    int Cell(Vec3 p) const {
        auto axis = [](float v, float lo0, float s, int n) {
            return s > 0 ? std::clamp(static_cast<int>((v - lo0) / s), 0, n - 1) : 0;
        };
        return (axis(p.x, lo.x, step.x, nx) * ny + axis(p.y, lo.y, step.y, ny)) * nz +
               axis(p.z, lo.z, step.z, nz);
    }
};

MeshPtr MeshLod::Simplify(const Mesh& mesh, int cells) {
    if (mesh.triangleCount() < kMinTriangles || !mesh.IsValid()) return nullptr;
    // A grid whose cell walls cut through rings of vertices merges few of them (a sphere
    // at four cells): fewer cells then.
    for (int c = std::clamp(cells, 2, 32); c >= 2; --c)
        if (MeshPtr coarse = Cluster(mesh, Grid(mesh.bounds(), c))) return coarse;
    return nullptr;
}

MeshPtr MeshLod::Cluster(const Mesh& mesh, const Grid& grid) {
    const bool hasNormals = !mesh.normals.empty();

    // Each vertex's cell; the cell's mean position.
    const size_t count = mesh.vertices.size();
    std::vector<int> cellOf(count);
    std::unordered_map<int, std::pair<Vec3, int>> cellSum;
    for (size_t i = 0; i < count; ++i) {
        cellOf[i] = grid.Cell(mesh.vertices[i]);
        auto& [sum, k] = cellSum[cellOf[i]];
        sum += mesh.vertices[i];
        ++k;
    }
    // One new vertex per (cell, facing): its normal is the mean of the merged ones.
    auto out = std::make_shared<Mesh>();
    out->name = mesh.name + " (coarse)";
    std::unordered_map<int, uint32_t> merged;
    std::vector<uint32_t> remap(count);
    for (size_t i = 0; i < count; ++i) {
        const int key = cellOf[i] * 6 + (hasNormals ? Facing(mesh.normals[i]) : 0);
        auto [it, added] = merged.try_emplace(key, static_cast<uint32_t>(out->vertices.size()));
        if (added) {
            const auto& [sum, k] = cellSum[cellOf[i]];
            out->vertices.push_back(sum * (1.0f / static_cast<float>(k)));
            if (hasNormals) out->normals.push_back({});
            if (!mesh.uv.empty()) out->uv.push_back(mesh.uv[i]);
            if (!mesh.colors.empty()) out->colors.push_back(mesh.colors[i]);
        }
        remap[i] = it->second;
        if (hasNormals) out->normals[it->second] += mesh.normals[i];
    }
    for (Vec3& v : out->normals) v = v.Normalized();
    // Triangles whose corners share a cell have no area left.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::array<uint32_t, 3> c{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (cellOf[c[0]] == cellOf[c[1]] || cellOf[c[1]] == cellOf[c[2]] ||
            cellOf[c[0]] == cellOf[c[2]])
            continue;
        for (uint32_t i : c) out->indices.push_back(remap[i]);
    }
    if (out->triangleCount() == 0 || out->triangleCount() * 2 > mesh.triangleCount())
        return nullptr;
    out->RecalculateBounds();
    return out;
}

const MeshPtr& MeshLod::Coarse(const MeshPtr& mesh) {
    auto [it, added] = copies_.try_emplace(mesh->id());
    if (added) {
        it->second.of = mesh;
        it->second.coarse = Simplify(*mesh);
    }
    return it->second.coarse ? it->second.coarse : mesh;
}

void MeshLod::Sweep() {
    std::erase_if(copies_, [](const auto& c) { return c.second.of.expired(); });
}

}  // namespace eng
