#include "scenes/art/GameIcon.h"

#include <algorithm>
#include <cmath>

namespace {

struct Rgb {
    float r, g, b;
};

// Signed distance to a rounded box centred at the origin (half size h, corner radius r).
float RoundBox(float x, float y, float h, float r) {
    const float qx = std::fabs(x) - h + r, qy = std::fabs(y) - h + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return std::sqrt(dx * dx + dy * dy) - 1;
}

// The colour and coverage of one point, in units where the tile spans -1..1.
void Shade(float x, float y, Rgb& c, float& a) {
    a = std::clamp(0.5f - RoundBox(x, y, 0.96f, 0.28f) * 40, 0.0f, 1.0f);
    c = {0.1f + 0.1f * (1 - y), 0.42f - 0.12f * y, 0.22f};  // tile, lighter at the top
    const Rgb skin{0.32f, 0.7f, 0.26f}, dark{0.16f, 0.42f, 0.14f}, mouth{0.78f, 0.25f, 0.3f};
    // Upper jaw: a long snout from the head, raised at the tip; lower jaw below it.
    const bool head = Ellipse(x, y, -0.38f, -0.05f, 0.42f, 0.4f) < 0;
    const bool upper = Ellipse(x, y, 0.18f, -0.18f, 0.66f, 0.2f) < 0 && y < -0.02f;
    const bool lower = Ellipse(x, y, 0.12f, 0.3f, 0.62f, 0.14f) < 0;
    const bool inside = Ellipse(x, y, 0.16f, 0.08f, 0.55f, 0.18f) < 0 && x > -0.3f;
    if (inside) c = mouth;
    if (head || upper || lower) c = head && y > 0.15f ? dark : skin;
    // Teeth: white triangles along both jaws.
    for (int i = 0; i < 5; ++i) {
        const float tx = -0.2f + 0.17f * static_cast<float>(i);
        const float up = 0.18f - std::fabs(x - tx) * 1.6f;
        if (y > -0.04f && y < -0.04f + up && inside) c = {0.97f, 0.97f, 0.92f};
        const float down = 0.15f - std::fabs(x - tx - 0.08f) * 1.6f;
        if (y < 0.2f && y > 0.2f - down && inside) c = {0.97f, 0.97f, 0.92f};
    }
    // A yellow eye with a slit, on a bump of the head.
    if (Ellipse(x, y, -0.42f, -0.42f, 0.17f, 0.15f) < 0) c = skin;
    if (Ellipse(x, y, -0.42f, -0.42f, 0.11f, 0.1f) < 0) c = {0.98f, 0.82f, 0.15f};
    if (Ellipse(x, y, -0.42f, -0.42f, 0.025f, 0.08f) < 0) c = {0.05f, 0.05f, 0.05f};
    // Nostril.
    if (Ellipse(x, y, 0.72f, -0.3f, 0.05f, 0.035f) < 0) c = dark;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

std::vector<uint8_t> GameIcon::Rgba(int size) {
    size = std::max(1, size);
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    // Four samples a pixel, so the edges are smooth at small sizes.
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, alpha = 0;
            for (int s = 0; s < 4; ++s) {
                const float x =
                    ((static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(s % 2)) /
                     static_cast<float>(size)) *
                        2 -
                    1;
                const float y =
                    ((static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(s / 2)) /
                     static_cast<float>(size)) *
                        2 -
                    1;
                Rgb c;
                float a;
                Shade(x, y, c, a);
                r += c.r * a, g += c.g * a, b += c.b * a, alpha += a;
            }
            uint8_t* p = &out[(static_cast<size_t>(py) * static_cast<size_t>(size) +
                               static_cast<size_t>(px)) *
                              4];
            const float k = alpha > 0 ? 1 / alpha : 0;
            p[0] = Byte(r * k);
            p[1] = Byte(g * k);
            p[2] = Byte(b * k);
            p[3] = Byte(alpha / 4);
        }
    return out;
}
