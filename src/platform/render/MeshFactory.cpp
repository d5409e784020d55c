/*
 * Builds ready-to-draw meshes for basic solids, height grids, extruded outlines and merged parts.
 * Each builder appends vertices, joins them into triangles by index and hands the mesh to Finish,
 * which names it, computes its bounds and makes it shared and read-only. Except in Combine,
 * triangles go through AddTriangle, which takes the winding from the vertex normals, so vertices
 * need outward normals before they are joined. Builders therefore list corners in whichever
 * rotation is handy.
 */
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Pushes to all four arrays at once, which keeps them the same length as IsValid demands, and
// returns the new vertex's index for use in triangles.
uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv, Color c) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    m.colors.push_back(c);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound so that its face normal agrees with its vertex normals; slivers
// (at poles and tips) are dropped.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    Vec3 face = Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    // The squared length is that of twice the area, so the cut falls at a doubled area of 1e-7. It
    // is absolute and does not scale with the mesh.
    if (face.SqrLength() < 1e-14f) return;
    Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    // A negative dot product means the face points against its vertices' normals; swapping two
    // corners reverses it.
    if (Dot(face, n) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Corners must run around the edge of the quad, in either direction; it is split along the
// diagonal a-c.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

// Takes over the mesh's contents. Bounds are computed here, so vertices must be in their final
// place before the call.
MeshPtr Finish(Mesh&& m, const char* name) {
    m.name = name;
    m.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(m));
}

// Rows of `segments + 1` vertices (the seam is doubled for UVs), joined by quads.
void JoinRows(Mesh& m, uint32_t row0, uint32_t row1, int segments) {
    for (int j = 0; j < segments; ++j) {
        uint32_t a = row0 + static_cast<uint32_t>(j), b = row1 + static_cast<uint32_t>(j);
        // Walks around one cell. With 8 segments and rows starting at 0 and 9, the last cell uses
        // 7, 16, 17 and 8.
        AddQuad(m, a, b, b + 1, a + 1);
    }
}

// Fans triangles out from a centre vertex. The cap has its own rim vertices because its flat
// normal differs from that of the side, which keeps the edge sharp.
void AddCap(Mesh& m, float y, float radius, int segments, Vec3 normal, Color color) {
    uint32_t center = AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f}, color);
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= segments; ++j) {
        float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        float cx = std::cos(a), cz = std::sin(a);
        AddVertex(m, {cx * radius, y, cz * radius}, normal, {0.5f + cx * 0.5f, 0.5f + cz * 0.5f},
                  color);
    }
    for (int j = 0; j < segments; ++j)
        AddTriangle(m, center, first + static_cast<uint32_t>(j),
                    first + static_cast<uint32_t>(j + 1));
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2 &u = p[i], &v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Positive when c lies to the left of the line a to b, zero when the three are in line.
float Cross2(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Needs a counter-clockwise triangle. Points on an edge or corner count as inside, so an ear that
// merely touches another vertex is refused.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; returns index triples.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& p) {
    std::vector<uint32_t> out, idx(p.size());
    for (size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<uint32_t>(i);
    // Upper bound on passes; each pass clips one corner or ends the loop.
    size_t guard = p.size() * p.size() + 8;
    while (idx.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            uint32_t a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i],
                     c = idx[(i + 1) % idx.size()];
            // Zero is skipped too, so a corner on a straight line is not clipped as an empty
            // triangle.
            if (Cross2(p[a], p[b], p[c]) <= 0) continue;  // reflex corner
            bool empty = true;
            // An ear may hold no other remaining corner. For the L shape (0,0), (2,0), (2,1),
            // (1,1), (1,2), (0,2), corner 0 fails because (1,1) lies on the edge from (0,2) to
            // (2,0); corner 1 passes and yields 0, 1, 2.
            for (uint32_t k : idx)
                if (k != a && k != b && k != c && InTriangle(p[k], p[a], p[b], p[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: keep what we have
    }
    // A full run turns n corners into n - 2 triangles, this being the last. After an early stop
    // more than three remain and are left unfilled.
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace

MeshPtr MeshFactory::Box(Vec3 size, Color color) {
    Mesh m;
    Vec3 h = size * 0.5f;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
        // Any axis not parallel to n will do for u; v then completes the face's frame. Four
        // vertices per face, 24 in all, keep normals flat and edges hard.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = Cross(n, u);
        // Picks a corner of the cube from -1 to 1 and scales it by the half size. For size (2, 4,
        // 6), the corner (1, 1, 1) becomes (1, 2, 3).
        auto corner = [&](float su, float sv) { return Scale(n + u * su + v * sv, h); };
        uint32_t a = AddVertex(m, corner(-1, -1), n, {0, 0}, color);
        uint32_t b = AddVertex(m, corner(1, -1), n, {1, 0}, color);
        uint32_t c = AddVertex(m, corner(1, 1), n, {1, 1}, color);
        uint32_t d = AddVertex(m, corner(-1, 1), n, {0, 1}, color);
        AddQuad(m, a, b, c, d);
    }
    return Finish(std::move(m), "Box");
}

// Rows run from the top pole to the bottom one. A pole row is one point repeated with different
// UVs, so each quad there loses a triangle as a sliver: 8 segments and 4 rings give 45 vertices
// and 48 triangles.
MeshPtr MeshFactory::Sphere(float radius, int segments, int rings, Color color) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    Mesh m;
    for (int i = 0; i <= rings; ++i) {
        float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi)};
            AddVertex(m, n * radius, n,
                      {static_cast<float>(j) / static_cast<float>(segments),
                       1 - static_cast<float>(i) / static_cast<float>(rings)},
                      color);
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i < rings; ++i)
        JoinRows(m, row * static_cast<uint32_t>(i), row * static_cast<uint32_t>(i + 1), segments);
    return Finish(std::move(m), "Sphere");
}

MeshPtr MeshFactory::Capsule(float radius, float height, int segments, int capRings, Color color) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    // Half the straight part: radius 0.5 and height 2 give 0.5. A height below twice the radius
    // gives 0, and the shape becomes a sphere of that radius.
    const float half = std::max(0.0f, height * 0.5f - radius);
    Mesh m;
    // Two hemispheres; their equator rows, apart by the straight part, make the tube.
    const int rows = 2 * capRings + 2;
    for (int r = 0; r < rows; ++r) {
        bool top = r <= capRings;
        // The equator angle is used twice, once per hemisphere. With capRings 4, rows 0 to 4 take
        // i = 0 to 4 and rows 5 to 9 take i = 4 to 8, so rows 4 and 5 share normals and differ in
        // height.
        int i = top ? r : r - 1;
        float theta = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capRings);
        float offset = top ? half : -half;
        for (int j = 0; j <= segments; ++j) {
            float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                   std::sin(theta) * std::sin(phi)};
            Vec3 p = n * radius + Vec3{0, offset, 0};
            AddVertex(m, p, n,
                      {static_cast<float>(j) / static_cast<float>(segments),
                       0.5f + p.y / std::max(1e-6f, height)},
                      color);
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rows; ++r)
        JoinRows(m, row * static_cast<uint32_t>(r), row * static_cast<uint32_t>(r + 1), segments);
    return Finish(std::move(m), "Capsule");
}

MeshPtr MeshFactory::Cylinder(float radius, float height, int segments, Color color) {
    segments = std::max(3, segments);
    Mesh m;
    const float h = height * 0.5f;
    for (float y : {h, -h})
        for (int j = 0; j <= segments; ++j) {
            float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
            Vec3 n{std::cos(a), 0, std::sin(a)};
            AddVertex(m, {n.x * radius, y, n.z * radius}, n,
                      {static_cast<float>(j) / static_cast<float>(segments), y > 0 ? 1.0f : 0.0f},
                      color);
        }
    JoinRows(m, 0, static_cast<uint32_t>(segments + 1), segments);
    AddCap(m, h, radius, segments, Vec3::Up(), color);
    AddCap(m, -h, radius, segments, -Vec3::Up(), color);
    return Finish(std::move(m), "Cylinder");
}

MeshPtr MeshFactory::Cone(float radius, float height, int segments, Color color) {
    segments = std::max(3, segments);
    Mesh m;
    const float h = height * 0.5f;
    // Perpendicular to the sloping side: radius 3 and height 4 give (0.8, 0.6, 0) at angle 0.
    auto slant = [&](float a) {
        return Vec3{height * std::cos(a), radius, height * std::sin(a)}.Normalized();
    };
    for (int j = 0; j < segments; ++j) {
        float a0 = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(j + 1) / static_cast<float>(segments);
        float u0 = static_cast<float>(j) / static_cast<float>(segments);
        float u1 = static_cast<float>(j + 1) / static_cast<float>(segments);
        // The tip is split per side so each side keeps a sensible normal there.
        uint32_t tip =
            AddVertex(m, {0, h, 0}, slant((a0 + a1) * 0.5f), {(u0 + u1) * 0.5f, 1}, color);
        uint32_t b0 = AddVertex(m, {radius * std::cos(a0), -h, radius * std::sin(a0)}, slant(a0),
                                {u0, 0}, color);
        uint32_t b1 = AddVertex(m, {radius * std::cos(a1), -h, radius * std::sin(a1)}, slant(a1),
                                {u1, 0}, color);
        AddTriangle(m, tip, b0, b1);
    }
    AddCap(m, -h, radius, segments, -Vec3::Up(), color);
    return Finish(std::move(m), "Cone");
}

MeshPtr MeshFactory::Plane(float width, float depth, int cellsX, int cellsZ, Color color) {
    auto mesh = Terrain(
        width, depth, cellsX, cellsZ, [](float, float) { return 0.0f; }, color);
    // Re-centre the grid on the origin.
    Mesh m(*mesh);
    for (Vec3& v : m.vertices) v -= Vec3{width * 0.5f, 0, depth * 0.5f};
    // Runs again after the shift because the bounds copied from the terrain are still those of the
    // uncentred grid.
    return Finish(std::move(m), "Plane");
}

MeshPtr MeshFactory::Terrain(float width, float depth, int cellsX, int cellsZ,
                             const std::function<float(float, float)>& height, Color color) {
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    Mesh m;
    for (int iz = 0; iz <= cellsZ; ++iz)
        for (int ix = 0; ix <= cellsX; ++ix) {
            float u = static_cast<float>(ix) / static_cast<float>(cellsX);
            float v = static_cast<float>(iz) / static_cast<float>(cellsZ);
            float x = u * width, z = v * depth;
            // The grid starts at the origin and spans width by depth. An empty height function
            // gives flat ground; otherwise it is called once per grid point, with x and z in mesh
            // units.
            AddVertex(m, {x, height ? height(x, z) : 0.0f, z}, Vec3::Up(), {u, v}, color);
        }
    // Wind by the up normal first, then replace it by the true surface normal.
    const auto row = static_cast<uint32_t>(cellsX + 1);
    for (int iz = 0; iz < cellsZ; ++iz)
        JoinRows(m, row * static_cast<uint32_t>(iz), row * static_cast<uint32_t>(iz + 1), cellsX);
    m.RecalculateNormals();
    return Finish(std::move(m), "Terrain");
}

MeshPtr MeshFactory::Extrude(const std::vector<Vec2>& outline, float height, Color color) {
    Mesh m;
    // Too few points yield an empty mesh, not null.
    if (outline.size() < 3) return Finish(std::move(m), "Extrusion");
    std::vector<Vec2> poly = outline;
    // Both Triangulate and the outward side normals below rely on counter-clockwise order, so a
    // clockwise outline is reversed in the local copy.
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    const std::vector<uint32_t> tris = Triangulate(poly);
    for (float y : {height, 0.0f}) {
        Vec3 n = y > 0 ? Vec3::Up() : -Vec3::Up();
        auto base = static_cast<uint32_t>(m.vertices.size());
        for (Vec2 p : poly) AddVertex(m, {p.x, y, p.y}, n, {p.x, p.y}, color);
        for (size_t i = 0; i + 2 < tris.size(); i += 3)
            AddTriangle(m, base + tris[i], base + tris[i + 1], base + tris[i + 2]);
    }
    // Each side gets four vertices of its own, so corners stay sharp. UVs are in mesh units, so a
    // repeating texture keeps its scale whatever the wall's length.
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        Vec3 out = Vec3{b.y - a.y, 0, -(b.x - a.x)}.Normalized();  // right of a -> b
        float len = (b - a).Length();
        uint32_t v0 = AddVertex(m, {a.x, 0, a.y}, out, {0, 0}, color);
        uint32_t v1 = AddVertex(m, {b.x, 0, b.y}, out, {len, 0}, color);
        uint32_t v2 = AddVertex(m, {b.x, height, b.y}, out, {len, height}, color);
        uint32_t v3 = AddVertex(m, {a.x, height, a.y}, out, {0, height}, color);
        AddQuad(m, v0, v1, v2, v3);
    }
    return Finish(std::move(m), "Extrusion");
}

MeshPtr MeshFactory::Combine(const std::vector<MeshPart>& parts) {
    Mesh m;
    for (const MeshPart& part : parts) {
        if (!part.mesh) continue;
        const Mesh& src = *part.mesh;
        const Mat4 inv = part.transform.Inverse();
        // Offset for this part's indices: after a 24-vertex box, index 0 of the next part becomes
        // 24.
        auto base = static_cast<uint32_t>(m.vertices.size());
        for (size_t i = 0; i < src.vertices.size(); ++i) {
            Vec3 n = i < src.normals.size() ? src.normals[i] : Vec3::Up();
            // Normals go through the inverse transpose so non-uniform scale keeps them true.
            Vec3 tn{inv.m[0] * n.x + inv.m[1] * n.y + inv.m[2] * n.z,
                    inv.m[4] * n.x + inv.m[5] * n.y + inv.m[6] * n.z,
                    inv.m[8] * n.x + inv.m[9] * n.y + inv.m[10] * n.z};
            // A part's colour replaces the mesh's own vertex colours; with neither, white is used.
            Color c =
                part.color ? *part.color : (i < src.colors.size() ? src.colors[i] : Color::White());
            AddVertex(m, part.transform.MultiplyPoint(src.vertices[i]), tn.Normalized(),
                      i < src.uv.size() ? src.uv[i] : Vec2{}, c);
        }
        // A mirroring transform turns faces inside out: swap the winding back.
        const float* a = part.transform.m;
        float det = a[0] * (a[5] * a[10] - a[6] * a[9]) - a[4] * (a[1] * a[10] - a[2] * a[9]) +
                    a[8] * (a[1] * a[6] - a[2] * a[5]);
        for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
            uint32_t x = base + src.indices[i], y = base + src.indices[i + 1],
                     z = base + src.indices[i + 2];
            // A scale of (-1, 1, 1) has determinant -1, so x, y, z is stored as x, z, y.
            if (det < 0) std::swap(y, z);
            // Inserted directly, without AddTriangle, so the source's winding is kept and thin
            // triangles are not dropped.
            m.indices.insert(m.indices.end(), {x, y, z});
        }
    }
    return Finish(std::move(m), "Combined");
}

}  // namespace eng
