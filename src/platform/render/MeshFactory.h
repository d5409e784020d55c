#pragma once
// Procedural meshes for low-poly models built from parts. Shapes are centred on the origin
// with Y up unless said otherwise, carry smooth or per-face normals as fits the shape, UVs
// and one vertex colour. Each call returns a new shared mesh: build a mesh once and share it
// between renderers so they batch.
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Mesh.h"

namespace eng {

/// A mesh placed into a combined mesh, optionally recoloured.
struct MeshPart {
    MeshPtr mesh;
    Mat4 transform;
    std::optional<Color> color;
};

class MeshFactory {
  public:
    /// Box of `size` with flat faces (24 vertices).
    static MeshPtr Box(Vec3 size = Vec3::One(), Color color = Color::White());
    /// UV sphere; `segments` around, `rings` from pole to pole.
    static MeshPtr Sphere(float radius = 0.5f, int segments = 16, int rings = 12,
                          Color color = Color::White());
    /// Capsule along Y; `height` includes both caps (at least 2 radius).
    static MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                           int capRings = 6, Color color = Color::White());
    /// Cylinder along Y with flat caps.
    static MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16,
                            Color color = Color::White());
    /// Cone along Y: base at -height/2, tip at +height/2.
    static MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 16,
                        Color color = Color::White());
    /// Flat grid in the XZ plane facing +Y, `cellsX` by `cellsZ` cells.
    static MeshPtr Plane(float width = 10.0f, float depth = 10.0f, int cellsX = 1, int cellsZ = 1,
                         Color color = Color::White());
    /// Height field over [0, width] x [0, depth] (corner at the origin, like a terrain),
    /// y = height(x, z), smooth normals.
    static MeshPtr Terrain(float width, float depth, int cellsX, int cellsZ,
                           const std::function<float(float x, float z)>& height,
                           Color color = Color::White());
    /// A simple polygon in the XZ plane (x, z pairs, either winding) extruded from y = 0 to
    /// y = height, with flat sides and capped ends. Fewer than 3 points give an empty mesh.
    static MeshPtr Extrude(const std::vector<Vec2>& outline, float height,
                           Color color = Color::White());
    /// One mesh from several placed parts (fewer draw calls for static models).
    static MeshPtr Combine(const std::vector<MeshPart>& parts);
};

}  // namespace eng
