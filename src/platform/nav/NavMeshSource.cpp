/*
 * Collects triangles in flat arrays; quads and boxes are split until AddTriangle appends them.
 * Vertices are not shared, so each index equals its own position.
 */
#include "platform/nav/NavMeshSource.h"

namespace eng {

void NavMeshSource::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void NavMeshSource::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void NavMeshSource::AddBox(Vec3 center, Vec3 size, Quat rotation) {
    Vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return center + rotation * Vec3{x, y, z}; };
    // Corners 0 to 3 form the bottom ring and 4 to 7 the top one in the same order, so i + 4 lies
    // above i before rotation.
    Vec3 p[8] = {at(-h.x, -h.y, -h.z), at(h.x, -h.y, -h.z), at(h.x, -h.y, h.z), at(-h.x, -h.y, h.z),
                 at(-h.x, h.y, -h.z),  at(h.x, h.y, -h.z),  at(h.x, h.y, h.z),  at(-h.x, h.y, h.z)};
    AddQuad(p[4], p[5], p[6], p[7]);  // top
    AddQuad(p[0], p[1], p[2], p[3]);  // bottom
    AddQuad(p[0], p[1], p[5], p[4]);
    AddQuad(p[1], p[2], p[6], p[5]);
    AddQuad(p[2], p[3], p[7], p[6]);
    AddQuad(p[3], p[0], p[4], p[7]);
}

}  // namespace eng
