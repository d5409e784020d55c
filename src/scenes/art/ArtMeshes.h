#pragma once
// Mesh shapes the engine's factory lacks, for low-poly models: faceted copies (one normal per
// face, the flat-shaded look), lofts (boxes whose far end is resized, for snouts, limbs,
// roofs and hulls), rings, lumpy blobs (rocks, canopies) and tufts of blades. Every call
// builds a new mesh; ArtKit keeps one of each so that models share them.
#include <cstdint>

#include "platform/render/Mesh.h"

class ArtMeshes {
  public:
    /// The same triangles with one normal per face.
    static eng::MeshPtr Faceted(const eng::Mesh& mesh);
    /// Box from z = 0 to z = 1: a 1 x 1 section (x, y centred) at z = 0 that becomes `far`
    /// (width, height) at z = 1, raised by `farRise` there. Flat faces.
    static eng::MeshPtr Loft(eng::Vec2 far, float farRise = 0);
    /// Torus in the XY plane (facing +Z): `radius` to the tube centre, tube radius `tube`.
    static eng::MeshPtr Ring(float radius, float tube, int segments, int sides);
    /// Faceted sphere of radius 0.5 pushed in and out by up to `lumpiness` of the radius;
    /// `seed` picks the shape.
    static eng::MeshPtr Blob(uint32_t seed, float lumpiness, int segments = 9, int rings = 6);
    /// Thin cones leaning out from the origin, `blades` of them, up to `height` tall.
    static eng::MeshPtr Tuft(uint32_t seed, int blades, float height);
};
