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

// The area of the faces of `m`, and how much of it faces away from its own corners' normals
// (a face turned inside out by merging).
struct Surface {
    float area = 0, flipped = 0;
};
Surface SurfaceOf(const Mesh& m) {
    Surface s;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const Vec3 n = Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        const float area = n.Length() * 0.5f;
        s.area += area;
        if (!m.normals.empty() && Dot(n, m.normals[a] + m.normals[b] + m.normals[c]) < 0)
            s.flipped += area;
    }
    return s;
}

// A copy that lost much of its surface (thin panels of a combined model merged away) or
// turned faces inside out (parts of a vehicle merged across one another) would show holes:
// such meshes are drawn as they are.
// True when the triangles of `m` form one surface (corners at equal positions count as one
// vertex): one shape, not several parts combined into one mesh (a vehicle, a baked model),
// whose parts a grid would merge across one another.
bool OneSurface(const Mesh& m) {
    std::vector<uint32_t> parent(m.vertices.size());
    for (uint32_t i = 0; i < parent.size(); ++i) parent[i] = i;
    auto root = [&](uint32_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    auto join = [&](uint32_t a, uint32_t b) { parent[root(a)] = root(b); };
    struct PositionHash {
        size_t operator()(const Vec3& v) const {
            const std::hash<float> h;
            return h(v.x) * 73856093u ^ h(v.y) * 19349663u ^ h(v.z) * 83492791u;
        }
    };
    struct PositionEq {
        bool operator()(const Vec3& a, const Vec3& b) const {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        }
    };
    std::unordered_map<Vec3, uint32_t, PositionHash, PositionEq> first;
    for (uint32_t i = 0; i < m.vertices.size(); ++i) {
        auto [it, added] = first.try_emplace(m.vertices[i], i);
        if (!added) join(i, it->second);
    }
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        join(m.indices[t], m.indices[t + 1]);
        join(m.indices[t], m.indices[t + 2]);
    }
    if (m.indices.empty()) return false;
    const uint32_t one = root(m.indices[0]);
    return std::all_of(m.indices.begin(), m.indices.end(),
                       [&](uint32_t i) { return root(i) == one; });
}

// Round shapes keep 74-86 % of their area at the grid's sizes, models of boxes 68 % or less.
constexpr float kAreaKept = 0.72f;

bool KeepsItsShape(const Mesh& mesh, const Mesh& coarse) {
    const Surface before = SurfaceOf(mesh), after = SurfaceOf(coarse);
    return after.area >= kAreaKept * before.area && after.area <= before.area / kAreaKept &&
           after.flipped <= 0.02f * after.area;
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
    if (mesh.triangleCount() < kMinTriangles || !mesh.IsValid() || !OneSurface(mesh))
        return nullptr;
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
    if (out->triangleCount() == 0 || out->triangleCount() * 2 > mesh.triangleCount() ||
        !KeepsItsShape(mesh, *out))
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
