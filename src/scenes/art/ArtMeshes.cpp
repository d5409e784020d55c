/*
 * Builds triangle meshes for low-poly models by filling parallel vertex arrays, then freezing the
 * result as a shared constant mesh. Flat shapes go face by face through AddFace, which picks an
 * outward normal and winds its triangles to match. The ring computes smooth normals directly,
 * while blobs and tufts start from factory meshes and pass through Faceted, which splits shared
 * vertices so that each triangle gets its own normal. Finish comes last, because the bounds depend
 * on the final positions.
 */
#include "scenes/art/ArtMeshes.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/MeshFactory.h"
#include "platform/time/Random.h"

using eng::Color;
using eng::Mesh;
using eng::MeshPtr;
using eng::Vec2;
using eng::Vec3;

namespace {

// Takes the mesh over by move; callers must not use `m` afterwards, and the returned mesh is
// const, so geometry has to be complete here.
MeshPtr Finish(Mesh&& m, const char* name) {
    m.name = name;
    m.RecalculateBounds();
    return std::make_shared<const Mesh>(std::move(m));
}

// Pushes to the four arrays together so that one index fits them all; adding to just one would
// shift the attributes of later vertices.
uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(uv);
    m.colors.push_back(Color::White());
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// A flat quad whose front faces away from `inside` (the shapes here are convex).
void AddFace(Mesh& m, const std::array<Vec3, 4>& q, Vec3 inside) {
    Vec3 n = Cross(q[1] - q[0], q[2] - q[0]);
    // When the first three corners span no area, the other half of the quad supplies the normal.
    if (n.SqrLength() < 1e-12f) n = Cross(q[2] - q[0], q[3] - q[0]);
    const Vec3 centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
    const bool flip = Dot(n, centre - inside) < 0;
    n = (flip ? -n : n).Normalized();
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i < 4; ++i) AddVertex(m, q[static_cast<size_t>(i)], n, kUv[i]);
    auto tri = [&](uint32_t a, uint32_t b, uint32_t c) {
        // Corner order may run either way round: swapping b and c makes the winding agree with the
        // outward normal, so callers need not care.
        Vec3 f = Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        if (f.SqrLength() < 1e-14f) return;  // a corner pinched to a ridge
        if (Dot(f, n) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    };
    tri(base, base + 1, base + 2);
    tri(base, base + 2, base + 3);
}

// Smooth pseudo-noise on the unit sphere: a few seeded sines.
float Lumps(Vec3 p, uint32_t seed) {
    // Reseeding on each call gives every vertex of a blob the same four waves. A generator shared
    // between calls would displace neighbouring vertices by unrelated amounts.
    eng::Random r(seed * 7919u + 13u);
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 k{r.Range(-3.f, 3.f), r.Range(-3.f, 3.f), r.Range(-3.f, 3.f)};
        sum += std::sin(Dot(p, k) + r.Range(0.f, 6.28f)) / static_cast<float>(i + 1);
    }
    // The wave weights are 1, 1/2, 1/3 and 1/4, which add up to about 2.08.
    return sum / 2.08f;  // roughly -1..1
}

}  // namespace

MeshPtr ArtMeshes::Faceted(const Mesh& src) {
    Mesh m;
    m.vertices.reserve(src.indices.size());
    // Writing the test as i + 2 < size skips an incomplete last triangle and copes with an empty
    // index list, where size - 2 would wrap round.
    for (size_t i = 0; i + 2 < src.indices.size(); i += 3) {
        const uint32_t idx[3] = {src.indices[i], src.indices[i + 1], src.indices[i + 2]};
        Vec3 a = src.vertices[idx[0]], b = src.vertices[idx[1]], c = src.vertices[idx[2]];
        Vec3 n = Cross(b - a, c - a).Normalized();
        // Triangles without area have no usable normal and are dropped, so the result can hold
        // fewer vertices than were reserved.
        if (n.SqrLength() == 0) continue;
        for (uint32_t k : idx) {
            m.vertices.push_back(src.vertices[k]);
            m.normals.push_back(n);
            m.uv.push_back(k < src.uv.size() ? src.uv[k] : Vec2{});
            m.colors.push_back(k < src.colors.size() ? src.colors[k] : Color::White());
            m.indices.push_back(static_cast<uint32_t>(m.vertices.size() - 1));
        }
    }
    return Finish(std::move(m), src.name.empty() ? "Faceted" : src.name.c_str());
}

// With far = (0.4, 0.2) and farRise = 0.1, the far section spans x from -0.2 to 0.2 and y from 0
// to 0.2.
MeshPtr ArtMeshes::Loft(Vec2 far, float farRise) {
    const float hx = far.x * 0.5f, hy = far.y * 0.5f;
    const Vec3 n0[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    const Vec3 n1[4] = {{-hx, farRise - hy, 1},
                        {hx, farRise - hy, 1},
                        {hx, farRise + hy, 1},
                        {-hx, farRise + hy, 1}};
    const Vec3 inside{0, farRise * 0.5f, 0.5f};
    Mesh m;
    AddFace(m, {n0[0], n0[1], n0[2], n0[3]}, inside);
    AddFace(m, {n1[0], n1[1], n1[2], n1[3]}, inside);
    // Both sections list their corners in the same order, so wall i joins corners i and j of each;
    // the last wall wraps from 3 back to 0.
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        AddFace(m, {n0[i], n0[j], n1[j], n1[i]}, inside);
    }
    return Finish(std::move(m), "Loft");
}

MeshPtr ArtMeshes::Ring(float radius, float tube, int segments, int sides) {
    Mesh m;
    // Both loops include their end value, repeating the first row and column at the seam so that
    // uv can reach 1 there instead of jumping back to 0. Both counts are divisors and must be
    // positive.
    for (int i = 0; i <= segments; ++i) {
        float u = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(segments);
        Vec3 centre{radius * std::cos(u), radius * std::sin(u), 0};
        for (int j = 0; j <= sides; ++j) {
            float v = 2 * eng::kPi * static_cast<float>(j) / static_cast<float>(sides);
            Vec3 n{std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v)};
            AddVertex(m, centre + n * tube, n,
                      {static_cast<float>(i) / static_cast<float>(segments),
                       static_cast<float>(j) / static_cast<float>(sides)});
        }
    }
    const uint32_t row = static_cast<uint32_t>(sides + 1);
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(sides); ++j) {
            // Quad corners in the vertex grid: with 6 sides a row holds 7 vertices, so i = 1, j =
            // 2 gives a = 9, b = 16, c = 17, d = 10.
            uint32_t a = i * row + j, b = a + row, c = b + 1, d = a + 1;
            for (auto [x, y, z] : {std::array{a, b, c}, std::array{a, c, d}}) {
                Vec3 f = Cross(m.vertices[y] - m.vertices[x], m.vertices[z] - m.vertices[x]);
                if (Dot(f, m.normals[x] + m.normals[y] + m.normals[z]) < 0) std::swap(y, z);
                m.indices.insert(m.indices.end(), {x, y, z});
            }
        }
    return Finish(std::move(m), "Ring");
}

MeshPtr ArtMeshes::Blob(uint32_t seed, float lumpiness, int segments, int rings) {
    Mesh m = *eng::MeshFactory::Sphere(0.5f, segments, rings);
    for (Vec3& v : m.vertices) {
        Vec3 d = v.Normalized();
        // The offset depends on direction alone, so vertices sharing a position stay together.
        // With lumpiness 0.3 the radius runs from about 0.35 to 0.65.
        v = d * (0.5f * (1 + lumpiness * Lumps(d, seed)));
    }
    m.name = "Blob";
    // Moving the vertices left the sphere's normals out of date; Faceted computes new ones.
    return Faceted(m);
}

MeshPtr ArtMeshes::Tuft(uint32_t seed, int blades, float height) {
    eng::Random r(seed * 104729u + 1u);
    MeshPtr blade = eng::MeshFactory::Cone(0.5f, 1.0f, 4);
    std::vector<eng::MeshPart> parts;
    for (int i = 0; i < blades; ++i) {
        float h = height * r.Range(0.55f, 1.0f);
        float w = r.Range(0.04f, 0.07f);
        eng::Quat rot =
            eng::Quat::Euler(r.Range(6.f, 32.f), r.Range(0.f, 360.f), 0) * eng::Quat::Identity();
        Vec3 at{r.Range(-0.08f, 0.08f), 0, r.Range(-0.08f, 0.08f)};
        // Half the height along the blade's tilted axis: a cone centred on its origin then keeps
        // its foot at `at` however far it leans.
        Vec3 lift = rot * Vec3{0, h * 0.5f, 0};
        float shade = r.Range(0.75f, 1.0f);
        parts.push_back(
            {blade, eng::Mat4::TRS(at + lift, rot, {w, h, w}), Color(shade, shade, shade, 1)});
    }
    Mesh m = *eng::MeshFactory::Combine(parts);
    m.name = "Tuft";
    return Faceted(m);
}
