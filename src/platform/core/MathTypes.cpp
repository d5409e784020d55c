/*
 * Implements rotations and 4x4 matrices for a left-handed space with +Z forward. Matrices are
 * column-major: element (row, c) is m[c * 4 + row], and vectors multiply from the right, so in A *
 * B it is B that acts first. Angles cross the interface in degrees and become radians inside.
 * Rotation results are renormalized to stop rounding drift, and near-degenerate input takes a
 * separate branch before any division.
 */
#include "platform/core/MathTypes.h"

namespace eng {

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    // No direction to look in: a squared length of 1e-12 is a length of 1e-6.
    if (f.SqrLength() < 1e-12f) return Identity();
    Vec3 r = Cross(up, f).Normalized();
    if (r.SqrLength() < 1e-12f) {
        // Forward parallel to up: pick any perpendicular right axis.
        r = Cross(Vec3::Forward(), f).Normalized();
        // Reached when forward and up both lie along Z, where the second cross product vanishes
        // too.
        if (r.SqrLength() < 1e-12f) r = Vec3::Right();
    }
    Vec3 u = Cross(f, r);
    // Rotation matrix columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times one quaternion component, picked so that it is not near
    // zero. Identity has trace 3, so s = 4 and w = 1. A half turn about Y has diagonal (-1, 1, -1)
    // and trace -1, so the m11 branch runs with s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Maps to [0, 360): -90 becomes 270. A tiny negative such as -1e-6 rounds to 360 when 360 is
// added, so values that close to a full turn become 0.
static float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9999f) d = 0;
    return d;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Y * X * Z composition.
    Quat q = Normalized();
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis.
    // This branch also keeps asin from seeing a value that rounding pushed past 1.
    if (std::fabs(sinx) >= 0.99999f) {
        // Gimbal lock: fold roll into yaw.
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             kRad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Slerp(Quat a, Quat b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot is negative takes the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations have sin(th) close to 0, so they are blended linearly instead of
    // divided by it.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

float Angle(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, and the cap at 1 keeps acos from returning NaN.
    // Angles under about 0.16 degrees read as 0.
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Lands exactly on the target and avoids dividing by zero. Otherwise a 10 degree limit on a 40
    // degree gap gives t = 0.25; a negative limit is clamped to 0 by Slerp and does not turn.
    if (angle <= 1e-4f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 o;
    // The columns are the scaled, rotated axes, so a point is scaled first, then rotated, then
    // moved by t.
    Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
    o.m[0] = cx.x, o.m[1] = cx.y, o.m[2] = cx.z, o.m[3] = 0;
    o.m[4] = cy.x, o.m[5] = cy.y, o.m[6] = cy.z, o.m[7] = 0;
    o.m[8] = cz.x, o.m[9] = cz.y, o.m[10] = cz.z, o.m[11] = 0;
    o.m[12] = t.x, o.m[13] = t.y, o.m[14] = t.z, o.m[15] = 1;
    return o;
}

Mat4 Mat4::Translate(Vec3 t) { return TRS(t, Quat::Identity(), Vec3::One()); }

// Depth maps to -1 at the near plane and 1 at the far one after the divide by w. With n = 1 and f
// = 3, m[10] = 2 and m[14] = -3: z = 1 gives -1 / 1 and z = 3 gives 3 / 3. Needs n and f to differ
// and aspect to be non-zero.
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float n, float f) {
    Mat4 o;
    float t = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    for (float& v : o.m) v = 0;
    o.m[0] = t / aspect;
    o.m[5] = t;
    // Left-handed: view +Z maps into the frustum; clip w = +z.
    o.m[10] = (f + n) / (f - n);
    o.m[11] = 1;
    o.m[14] = -2 * f * n / (f - n);
    return o;
}

// Maps the box to -1..1 on each axis: l = 0, r = 10 gives scale 0.2 and offset -1. The elements
// not set here come from the default Mat4, so this relies on its m[15] being 1.
Mat4 Mat4::Ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.m[0] = 2 / (r - l);
    o.m[5] = 2 / (t - b);
    o.m[10] = 2 / (f - n);
    o.m[12] = -(r + l) / (r - l);
    o.m[13] = -(t + b) / (t - b);
    o.m[14] = -(f + n) / (f - n);
    return o;
}

Mat4 Mat4::View(Vec3 eye, Quat rot) {
    Quat inv = rot.Inverse();
    // The inverse of the camera's placement, inv * (p - eye), split into rotation and offset. An
    // unrotated eye at z = -5 puts the world origin at z = 5, in front of it.
    Vec3 t = inv * (-eye);
    return TRS(t, inv, Vec3::One());
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    Vec4 v = (*this) * Vec4{p.x, p.y, p.z, 1};
    // The divide matters for projections; with w near 0 the undivided coordinates are returned.
    if (std::fabs(v.w) > 1e-12f && v.w != 1.0f) return {v.x / v.w, v.y / v.w, v.z / v.w};
    return {v.x, v.y, v.z};
}

Vec4 Mat4::operator*(Vec4 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Adjugate over determinant: inv first collects the signed cofactors, already transposed.
Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
             a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
             a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
              a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
              a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses the first row's cofactors. A determinant below 1e-20 returns the default Mat4; a
    // uniform scale of 1e-7, whose determinant is 1e-21, already falls there.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 o;
    if (std::fabs(det) < 1e-20f) return o;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) o.m[i] = inv[i] * det;
    return o;
}

}  // namespace eng
