/*
 * Collects 2D quads as triangles and draws them in batches; shapes are worked out per pixel in the
 * fragment shader as signed distances, not as geometry. A frame runs Begin, then Add calls and
 * SetClip, then End. The Add methods go through Push, which appends six vertices, and Flush draws
 * what has gathered when the program, the clip or the picture changes. Quads are drawn in the
 * order they were added, so later ones cover earlier ones. StyleOfSprite stands apart and picks a
 * shape from words in a sprite's name.
 */
#include "platform/backend/sdl/UiBatch.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

namespace eng {

namespace {

// Positions come in pixels from the bottom left and are mapped to clip space: on a target 1280
// wide, x = 640 becomes 640 / 1280 * 2 - 1 = 0. The parameters and the size are the same at all
// six vertices of a quad, so they are passed flat. The fragment shader needs the size to turn the
// 0 to 1 coordinates back into pixel distances from the quad's centre. The location numbers must
// match the attribute pointers set in the constructor.
const char* kVertex = R"(
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aParams;  // kind, radius, fill code, fill amount
layout(location = 3) in vec2 aSize;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vParams;
flat out vec2 vSize;
void main() {
    vUv = aPosUv.zw;
    vColor = aColor;
    vParams = aParams;
    vSize = aSize;
    gl_Position = vec4(aPosUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Distances are in pixels, negative inside; coverage is a one-pixel ramp across the edge.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vParams;
flat in vec2 vSize;
uniform sampler2D uGlyphs;
uniform sampler2D uImage;
out vec4 fragColor;

const float PI = 3.14159265;

float roundBox(vec2 p, vec2 b, float r) {
    r = min(r, min(b.x, b.y));
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}
float triangleUp(vec2 p, float r) {
    const float k = 1.7320508;
    p.x = abs(p.x) - r;
    p.y = p.y + r / k;
    if (p.x + k * p.y > 0.0) p = vec2(p.x - k * p.y, -k * p.x - p.y) / 2.0;
    p.x -= clamp(p.x, -2.0 * r, 0.0);
    return -length(p) * sign(p.y);
}
float star5(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-0.809016994, -0.587785252);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float dot2(vec2 v) { return dot(v, v); }
float heart(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return sqrt(dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;
    return sqrt(min(dot2(p - vec2(0.0, 1.0)), dot2(p - 0.5 * max(p.x + p.y, 0.0)))) *
           sign(p.x - p.y);
}
vec2 turn(vec2 p, int direction) {
    if (direction == 1) return vec2(p.y, -p.x);
    if (direction == 2) return -p;
    if (direction == 3) return vec2(-p.y, p.x);
    return p;
}

float smin(float a, float b, float k) {
    float h = clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return mix(b, a, h) - k * h * (1.0 - h);
}
// A teardrop pointing up: a round bottom drawn out to a tip.
float teardrop(vec2 q) {
    return smin(length(q - vec2(0.0, -0.12)) - 0.25, triangleUp(q - vec2(0.0, 0.1), 0.26), 0.12);
}
// The icons of kinds 19 to 27 in units of the shorter side (y up); sets their colour.
float icon(int kind, vec2 q, float count, inout vec3 tint) {
    if (kind == 19) {  // pause
        return min(roundBox(q - vec2(-0.15, 0.0), vec2(0.08, 0.28), 0.03),
                   roundBox(q - vec2(0.15, 0.0), vec2(0.08, 0.28), 0.03));
    }
    if (kind == 20) {  // fire: a flickering flame, yellow at its heart
        float f = teardrop(q * vec2(1.0, 0.9)) + 0.02 * sin(atan(q.y, q.x) * 6.0);
        float heart = teardrop((q - vec2(0.0, -0.1)) * 1.8) / 1.8;
        tint = heart < 0.0 ? vec3(1.0, 0.9, 0.3) : vec3(1.0, 0.45, 0.1);
        return f;
    }
    if (kind == 21) {  // snow: a six-armed flake
        float d = 1e9;
        for (int i = 0; i < 3; ++i) {
            float a = float(i) * PI / 3.0;
            vec2 dir = vec2(cos(a), sin(a));
            d = min(d, segment(q, -dir * 0.38, dir * 0.38));
            for (int k = -1; k <= 1; k += 2) {
                vec2 at = dir * 0.24 * float(k);
                vec2 side = vec2(-dir.y, dir.x) * 0.1;
                d = min(d, min(segment(q, at, at + dir * 0.1 * float(k) + side),
                               segment(q, at, at + dir * 0.1 * float(k) - side)));
            }
        }
        tint = vec3(0.75, 0.92, 1.0);
        return d - 0.04;
    }
    if (kind == 22) {  // fireball: a ball with a tail
        float ball = length(q - vec2(0.1, -0.08)) - 0.22;
        float tail = segment(q, vec2(0.1, -0.08), vec2(-0.32, 0.28)) - 0.06;
        tint = ball < 0.0 ? vec3(1.0, 0.55, 0.1) : vec3(1.0, 0.3, 0.1);
        return smin(ball, tail, 0.12);
    }
    if (kind == 23) {  // venom: a green drop
        tint = vec3(0.45, 0.95, 0.3);
        return teardrop(q);
    }
    if (kind == 24) {  // air fire: a tornado of stacked swirls
        float d = 1e9;
        for (int i = 0; i < 4; ++i) {
            float y = 0.28 - float(i) * 0.18;
            float w = 0.3 - float(i) * 0.065;
            d = min(d, roundBox(q - vec2(0.05 * sin(float(i) * 1.9), y), vec2(w, 0.05), 0.05));
        }
        tint = vec3(0.85, 0.9, 1.0);
        return d;
    }
    if (kind == 25) {  // strike: three claw slashes
        float d = 1e9;
        for (int i = 0; i < 3; ++i) {
            float x = -0.2 + 0.2 * float(i);
            d = min(d, segment(q, vec2(x - 0.1, -0.3), vec2(x + 0.1, 0.32)) - 0.045);
        }
        return d;
    }
    if (kind == 26) {  // run (two chevrons) or walk (one)
        float d = 1e9;
        int n = count > 1.5 ? 2 : 1;
        for (int i = 0; i < n; ++i) {
            float x = n == 1 ? 0.0 : -0.13 + 0.26 * float(i);
            d = min(d, min(segment(q, vec2(x - 0.12, 0.26), vec2(x + 0.1, 0.0)),
                           segment(q, vec2(x + 0.1, 0.0), vec2(x - 0.12, -0.26))));
        }
        return d - 0.06;
    }
    // hand: pointing up, with a thumb
    float palm = roundBox(q - vec2(0.02, -0.16), vec2(0.19, 0.17), 0.08);
    float finger = segment(q, vec2(-0.08, -0.05), vec2(-0.08, 0.36)) - 0.065;
    float thumb = segment(q, vec2(0.12, -0.12), vec2(0.28, 0.04)) - 0.06;
    return smin(palm, min(finger, thumb), 0.04);
}

float fillCoverage(int code, float amount, vec2 p) {
    if (code < 0) return 1.0;
    int method = code / 8;
    int origin = (code / 2) % 4;
    bool clockwise = (code % 2) == 1;
    vec2 uv = vUv;
    if (method == 0) {
        float edge = origin == 0 ? (amount - uv.x) : (uv.x - (1.0 - amount));
        return clamp(edge * vSize.x + 0.5, 0.0, 1.0);
    }
    if (method == 1) {
        float edge = origin == 0 ? (amount - uv.y) : (uv.y - (1.0 - amount));
        return clamp(edge * vSize.y + 0.5, 0.0, 1.0);
    }
    if (amount >= 1.0) return 1.0;
    float start = origin == 0 ? -0.5 * PI : origin == 1 ? 0.0 : origin == 2 ? 0.5 * PI : PI;
    float a = atan(p.y, p.x);
    float t = clockwise ? start - a : a - start;
    t = mod(t, 2.0 * PI) / (2.0 * PI);
    return t <= amount ? 1.0 : 0.0;
}

void main() {
    int kind = int(vParams.x + 0.5);
    float radius = vParams.y;
    vec2 half_ = vSize * 0.5;
    vec2 p = (vUv - 0.5) * vSize;
    float s = min(vSize.x, vSize.y);
#if PROGRAM == 0
    fragColor = vec4(vColor.rgb, vColor.a * texture(uGlyphs, vUv).r);
#elif PROGRAM == 1
    float round_ = radius > 0.5 ? clamp(0.5 - (length(p) - 0.5 * s), 0.0, 1.0) : 1.0;
    if (round_ <= 0.0) discard;
    fragColor = vec4(texture(uImage, vUv).rgb * vColor.rgb, vColor.a * round_);
#else
    vec3 tint = vec3(1.0);
    float d;
    if (kind == 0) {
        d = radius > 0.0 ? roundBox(p, half_, radius)
                         : max(abs(p.x) - half_.x, abs(p.y) - half_.y);
    } else if (kind == 2) {
        d = length(p) - 0.5 * s;
    } else if (kind == 3) {
        float t = max(1.5, 0.08 * s);
        d = abs(length(p) - (0.5 * s - t)) - t;
    } else if (kind == 4) {
        d = roundBox(p, half_, radius > 0.0 ? radius : 0.3 * s);
        tint = vec3(mix(0.82, 1.06, vUv.y)) * mix(1.0, 0.72, smoothstep(-3.0, -1.5, d));
    } else if (kind == 5) {
        d = roundBox(p, half_, radius > 0.0 ? radius : min(14.0, 0.2 * s));
        tint = vec3(mix(1.0, 0.8, smoothstep(-3.0, -1.5, d)));
    } else if (kind == 13) {
        float t = max(2.0, 0.04 * s);
        d = abs(roundBox(p, half_ - t, min(16.0, 0.2 * s))) - t;
#if PROGRAM == 3
    } else if (kind == 6) {
        vec2 q = turn(p, int(radius + 0.5)) / s;
        float head = triangleUp(vec2(q.y, q.x - 0.12), 0.27);
        float shaft = roundBox(q - vec2(-0.2, 0.0), vec2(0.2, 0.085), 0.02);
        d = min(head, shaft) * s;
    } else if (kind == 7) {
        vec2 q = p / (0.82 * s) + vec2(0.0, 0.5);
        d = heart(q) * 0.82 * s;
        tint = vec3(0.92, 0.16, 0.22) * mix(0.85, 1.1, vUv.y);
    } else if (kind == 8) {
        float r = 0.5 * s;
        float l = length(p);
        d = l - r;
        vec3 gold = vec3(1.0, 0.80, 0.22);
        float inner = smoothstep(0.66 * r, 0.70 * r, l) * (1.0 - smoothstep(0.74 * r, 0.78 * r, l));
        float light = 0.25 * dot(p / r, vec2(-0.7, 0.7));
        tint = gold * (1.0 + light) * mix(1.0, 0.78, inner) * mix(1.0, 0.7, smoothstep(-2.5, -1.0, d));
    } else if (kind == 9) {
        d = star5(p / s, 0.48, 0.45) * s;
    } else if (kind == 10) {
        vec2 q = p / s;
        d = (min(segment(q, vec2(-0.32, 0.02), vec2(-0.1, -0.22)),
                 segment(q, vec2(-0.1, -0.22), vec2(0.34, 0.26))) - 0.08) * s;
    } else if (kind == 11) {
        vec2 q = p / s;
        d = (min(segment(q, vec2(-0.3, -0.3), vec2(0.3, 0.3)),
                 segment(q, vec2(-0.3, 0.3), vec2(0.3, -0.3))) - 0.08) * s;
    } else if (kind == 12) {
        vec2 q = turn(p, int(radius + 0.5)) / s;
        d = triangleUp(q + vec2(0.0, 0.08), 0.45) * s;
    } else if (kind >= 19 && kind <= 27) {
        // The HUD's icons, drawn in their own colours (the image's colour tints them).
        vec2 q = p / s;
        d = icon(kind, q, radius, tint) * s;
        tint *= mix(1.0, 0.7, smoothstep(-2.5, -1.0, d));  // a darker rim reads on any button
    } else {
        vec2 q = p / s;
        if (kind == 14) {
            float body = roundBox(q - vec2(0.0, -0.12), vec2(0.28, 0.21), 0.05);
            float arc = max(abs(length(q - vec2(0.0, 0.1)) - 0.16) - 0.05, 0.1 - q.y);
            float legs = min(segment(q, vec2(-0.16, 0.1), vec2(-0.16, -0.02)),
                             segment(q, vec2(0.16, 0.1), vec2(0.16, -0.02))) - 0.05;
            d = max(min(body, min(arc, legs)), -(length(q - vec2(0.0, -0.1)) - 0.05));
        } else if (kind == 15) {
            float a = atan(q.y, q.x);
            float rim = 0.33 + 0.07 * clamp(cos(a * 8.0) * 3.0, -1.0, 1.0);
            d = max(length(q) - rim, -(length(q) - 0.13));
        } else if (kind == 16) {
            float box = roundBox(q - vec2(0.0, -0.12), vec2(0.3, 0.24), 0.03);
            float lid = roundBox(q - vec2(0.0, 0.17), vec2(0.36, 0.07), 0.02);
            float bow = min(abs(length(q - vec2(-0.1, 0.32)) - 0.07) - 0.03,
                            abs(length(q - vec2(0.1, 0.32)) - 0.07) - 0.03);
            d = min(max(min(box, lid), -(abs(q.x) - 0.035)), bow);
        } else if (kind == 17) {
            float box = roundBox(q - vec2(-0.24, 0.0), vec2(0.07, 0.1), 0.02);
            float cone = max(abs(q.y) - (0.1 + (q.x + 0.17) * 0.9), abs(q.x + 0.07) - 0.1);
            float wave = max(abs(length(q - vec2(0.0, 0.0)) - 0.24) - 0.035, abs(q.y) - q.x * 0.9);
            d = min(min(box, cone), wave);
        } else {
            float body = roundBox(q - vec2(-0.1, 0.0), vec2(0.24, 0.17), 0.05);
            float lens = max(max(abs(q.y) - (0.05 + (q.x - 0.16) * 0.8), 0.16 - q.x), q.x - 0.38);
            d = min(body, lens);
        }
        d *= s;
    }
#else
    }
#endif
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    coverage *= fillCoverage(int(vParams.z + 0.5) - 1, vParams.w, p);
    if (coverage <= 0.0) discard;
    fragColor = vec4(vColor.rgb * tint, vColor.a * coverage);
#endif
}
)";

// A plain substring test that minds case; StyleOfSprite lowers the name first.
bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The parameter is unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The program of a quad. Text, pictures and plain shapes each have a small program of their
// own and the icons (few pixels, long code) the full one, as a software rasteriser runs
// every branch of a program for every pixel: one shared program made every text and button
// pixel pay for the shapes, the fills and both texture reads.
int ProgramOf(UiShape k) {
    // The result is both the index into shaders_ and the PROGRAM value that shader is compiled
    // with. A shape may be given 2 only if its branch lies outside the shader's PROGRAM == 3
    // block; otherwise no branch would match and its distance d would stay unset.
    switch (k) {
        case UiShape::Glyph:
            return 0;
        case UiShape::Texture:
            return 1;
        case UiShape::Rect:
        case UiShape::Circle:
        case UiShape::Ring:
        case UiShape::Button:
        case UiShape::Panel:
        case UiShape::Outline:
            return 2;
        // A shape added later also lands here. Program 3 contains the plain shapes' branches too,
        // and its last else draws the body-and-lens figure for a kind it does not know.
        default:
            return 3;
    }
}

}  // namespace

UiBatch::UiBatch(bool gles) {
    std::string error;
    // One fragment source serves all the programs; the #define put in front selects the part to
    // compile. A failed build is logged and ends the loop, and Flush then drops the quads whose
    // shader is not valid.
    for (int i = 0; i < kPrograms; ++i)
        if (!shaders_[i].Build(gles, kVertex, fmt::format("#define PROGRAM {}\n", i) + kFragment,
                               &error)) {
            spdlog::error("ui shader: {}", error);
            break;
        }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Vertex has to keep its floats in four unbroken runs starting at x, r, kind and w: position
    // with texture coordinates, colour, shape parameters, and size. Push fills them in that order.
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    // The vertex array records each pointer together with the buffer bound at this moment, so vbo_
    // has to be bound before these calls.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, r));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, kind));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, w));
    glBindVertexArray(0);
}

// Deletes GL objects, so the context that made them must still exist and be current.
UiBatch::~UiBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Takes the first table word found in the lowered name and derives shape, radius and direction
// from it. `size` only scales the corner radius. A name without a table word comes back with
// `known` false and the default shape.
UiShapeStyle UiBatch::StyleOfSprite(std::string_view sprite, Vec2 size) {
    // The first word found in the name decides, in this order ("start_button" is a button).
    struct Word {
        const char* word;
        UiShape shape;
        float radiusOfMinSide;  // for rounded rectangles
    };
    // Words match anywhere in a name, so their place in the table matters: "slider_handle" stops
    // at "handle" and becomes a circle, though "hand" and "slider" are in it too. A word that
    // contains another has to stand before it.
    static constexpr Word kWords[] = {
        // The HUD's icons first: their names may also say "button" or "circle". "handle"
        // stays a circle, "fireball" is no "fire".
        {"handle", UiShape::Circle, 0},     {"pause", UiShape::Pause, 0},
        {"fireball", UiShape::Fireball, 0}, {"fire", UiShape::Flame, 0},
        {"snow", UiShape::Snowflake, 0},    {"venom", UiShape::Drop, 0},
        {"tornado", UiShape::Tornado, 0},   {"strike", UiShape::Claw, 0},
        {"claw", UiShape::Claw, 0},         {"run", UiShape::Run, 2},
        {"walk", UiShape::Run, 1},          {"jump", UiShape::Arrow, 0},
        {"hand", UiShape::Hand, 0},         {"focus", UiShape::Outline, 0},
        {"outline", UiShape::Outline, 0},   {"lock", UiShape::Lock, 0},
        {"gear", UiShape::Gear, 0},         {"settings", UiShape::Gear, 0},
        {"gift", UiShape::Gift, 0},         {"speaker", UiShape::Speaker, 0},
        {"sound", UiShape::Speaker, 0},     {"video", UiShape::Video, 0},
        {"ring", UiShape::Ring, 0},         {"circle", UiShape::Circle, 0},
        {"dot", UiShape::Circle, 0},        {"knob", UiShape::Circle, 0},
        {"handle", UiShape::Circle, 0},     {"button", UiShape::Button, 0},
        {"panel", UiShape::Panel, 0},       {"window", UiShape::Panel, 0},
        {"frame", UiShape::Panel, 0},       {"arrow", UiShape::Arrow, 0},
        {"heart", UiShape::Heart, 0},       {"coin", UiShape::Coin, 0},
        {"star", UiShape::Star, 0},         {"check", UiShape::Check, 0},
        {"tick", UiShape::Check, 0},        {"cross", UiShape::Cross, 0},
        {"close", UiShape::Cross, 0},       {"triangle", UiShape::Triangle, 0},
        {"play", UiShape::Triangle, 0},     {"bar", UiShape::Rect, 0.5f},
        {"pill", UiShape::Rect, 0.5f},      {"track", UiShape::Rect, 0.5f},
        {"slider", UiShape::Rect, 0.5f},    {"round", UiShape::Rect, 0.25f},
    };
    UiShapeStyle st;
    const std::string n = Lower(sprite);
    if (n.empty()) return st;
    st.known = false;
    for (const Word& w : kWords) {
        if (!Has(n, w.word)) continue;
        st.known = true;
        st.shape = w.shape;
        // A bar of 200 x 20 gets 0.5 * 20 = 10, half its height, so its ends are round. For Run
        // the table's number passes unscaled.
        st.cornerRadius = w.shape == UiShape::Run ? w.radiusOfMinSide  // the number of chevrons
                                                  : w.radiusOfMinSide * std::min(size.x, size.y);
        // Compass: 0 right, 1 up, 2 left, 3 down; arrows point right and triangles up unless
        // the name says otherwise, "play" points right.
        int compass = w.shape == UiShape::Triangle && !Has(n, "play") ? 1 : 0;
        // The tests run in turn and the last match wins: "arrow_up_left" ends as left. A triangle
        // is drawn pointing up, so its compass value is then shifted: right, 0, becomes (0 + 3) %
        // 4 = 3 quarter turns, and up, 1, becomes 0.
        if (Has(n, "right")) compass = 0;
        if (Has(n, "up") || Has(n, "jump")) compass = 1;
        if (Has(n, "left")) compass = 2;
        if (Has(n, "down")) compass = 3;
        // The shader turns each shape from its natural direction a quarter at a time.
        st.direction = w.shape == UiShape::Triangle ? (compass + 3) % 4 : compass;
        break;
    }
    return st;
}

// Starts a frame: discards leftover vertices, removes the clip and restarts the draw count,
// without a GL call. program_ keeps its last value; if the first quad needs another program, Push
// merely flushes an empty list.
void UiBatch::Begin(int width, int height, unsigned glyphTexture) {
    // At least 1, as the vertex shader divides by the screen size.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    glyphTexture_ = glyphTexture;
    vertices_.clear();
    clip_.reset();
    drawCalls_ = 0;
}

// Appends one quad. Shape, colour and parameters travel in the vertices, so different shapes can
// share a draw call as long as they share a program.
void UiBatch::Push(const Rect& r, Vec2 uv0, Vec2 uv1, Color c, UiShape shape, float radius,
                   float fillCode, float fillAmount, float shear) {
    const int program = ProgramOf(shape);
    // A draw call uses one shader, so the waiting quads are drawn while program_ still names
    // theirs. Under one clip, two buttons in a row take one draw, while a button, a star and
    // another button take three.
    if (program != program_) {
        Flush();
        program_ = program;
    }
    // The enum's own number is what the shader compares with, so the order of UiShape and the
    // kinds in the shader have to agree.
    const float kind = static_cast<float>(shape);
    const float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
    // The size passed on is the unsheared one, since the shader measures its distances within the
    // upright box.
    auto v = [&](float x, float y, float u, float vv) {
        vertices_.push_back({x, y, u, vv, c.r, c.g, c.b, c.a, kind, radius, fillCode, fillAmount,
                             r.width, r.height});
    };
    // Two triangles; the top edge is shifted by `shear`.
    v(x0, y0, uv0.x, uv0.y);
    v(x1, y0, uv1.x, uv0.y);
    // A shear of 4 on a quad from x = 10 to 20 leaves the bottom edge there and puts the top edge
    // at 14 to 24, a slant to the right.
    v(x1 + shear, y1, uv1.x, uv1.y);
    v(x0, y0, uv0.x, uv0.y);
    v(x1 + shear, y1, uv1.x, uv1.y);
    v(x0 + shear, y1, uv0.x, uv1.y);
}

void UiBatch::AddShape(const Rect& r, Color c, const UiShapeStyle& style, const UiFill& fill) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    // The amount counts only with a fill method; without one, an amount of 0 still draws the whole
    // shape.
    if (fill.method != UiFill::Method::None && fill.amount <= 0) return;
    // 0 means no fill, so real codes start at 1 and the shader takes the 1 off again.
    float code = 0;
    if (fill.method != UiFill::Method::None) {
        // Packs method, origin and direction into one number. With method 2 after this
        // subtraction, origin 2 and not clockwise, the code is 1 + 16 + 4 + 0 = 21. The shader
        // takes 20 apart again: 20 / 8 = 2, (20 / 2) % 4 = 2 and 20 % 2 = 0. The mask keeps the
        // origin from spilling into the method. Methods 0 and 1 fill along x and y; higher ones
        // sweep an angle around the centre.
        int method = static_cast<int>(fill.method) - 1;
        code = 1.0f +
               static_cast<float>(method * 8 + (fill.origin & 3) * 2 + (fill.clockwise ? 1 : 0));
    }
    // One vertex slot serves several meanings: quarter turns for arrows and triangles, the number
    // of chevrons for Run, and a corner radius in pixels for rounded boxes.
    float radius = style.shape == UiShape::Arrow || style.shape == UiShape::Triangle
                       ? static_cast<float>(style.direction)
                       : style.cornerRadius;
    // The coordinates have to run from 0 to 1 across the quad, because the shader finds the
    // pixel's place in the shape from them.
    Push(r, {0, 0}, {1, 1}, c, style.shape, radius, code, std::clamp(fill.amount, 0.0f, 1.0f), 0);
}

// Glyphs share one program and the texture given to Begin, so a run of text goes out in one draw
// unless another kind of quad or a new clip comes between. The texture's red channel scales the
// colour's alpha.
void UiBatch::AddGlyph(const Rect& r, Vec2 uv0, Vec2 uv1, Color c, float shear) {
    if (c.a <= 0) return;
    // The glyph's top row is at v0, and the quad's top at y1: swap to match.
    Push(r, {uv0.x, uv1.y}, {uv1.x, uv0.y}, c, UiShape::Glyph, 0, 0, 1, shear);
}

// Draws a picture at once, in a draw call of its own. Its colours are multiplied by `c`, and its
// own alpha is not used.
void UiBatch::AddTexture(const Rect& r, Color c, unsigned texture, bool round) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0 || texture == 0) return;
    // The quad is drawn on its own, with its texture bound beside the glyphs.
    Flush();
    // Set only after the waiting quads have gone out, which also keeps them beneath the picture.
    imageTexture_ = texture;
    // A 1 in the radius slot makes the shader cut a circle as wide as the shorter side: a 200 x
    // 100 quad shows a disc 100 across in its middle.
    Push(r, {0, 0}, {1, 1}, c, UiShape::Texture, round ? 1.0f : 0.0f, 0, 1, 0);
    // Flush reads imageTexture_, so the picture has to be drawn before that goes back to 0.
    Flush();
    imageTexture_ = 0;
}

// An empty optional removes the clip. The scissor holds for a whole draw call, so quads gathered
// under the old clip are drawn before it changes. Setting the same clip again does not split the
// batch.
void UiBatch::SetClip(std::optional<Rect> r) {
    if (r == clip_) return;
    Flush();
    clip_ = r;
}

// Draws the gathered quads with the shader of program_ and empties the list. An empty list returns
// before any GL call, so callers need not check for one.
void UiBatch::Flush() {
    GlShader& shader = shaders_[program_];
    if (vertices_.empty() || !shader.valid()) {
        // Quads without a valid shader are dropped, not kept: program_ may change next, and they
        // would then be drawn by the wrong program.
        vertices_.clear();
        return;
    }
    if (clip_) {
        glEnable(GL_SCISSOR_TEST);
        // glScissor takes whole pixels from the bottom left: x = 10.4 and width 20.2 give 10 and
        // 21. A negative size would be a GL error and leave the old box in force, so it is raised
        // to 0, which shows nothing.
        glScissor(static_cast<GLint>(std::floor(clip_->x)),
                  static_cast<GLint>(std::floor(clip_->y)),
                  static_cast<GLsizei>(std::ceil(std::max(0.0f, clip_->width))),
                  static_cast<GLsizei>(std::ceil(std::max(0.0f, clip_->height))));
    } else {
        // An earlier flush may have left the scissor on.
        glDisable(GL_SCISSOR_TEST);
    }
    // Blending is not set here; soft edges and see-through colours need it enabled by the caller.
    shader.Use();
    shader.Set("uScreen", Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    // Samplers take texture unit numbers, not texture names: glyphs on unit 0, the picture on unit
    // 1.
    shader.Set("uGlyphs", 0);
    shader.Set("uImage", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, imageTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glBindVertexArray(vao_);
    // Bound again because the array buffer binding is not part of the vertex array, and
    // glBufferData writes to whatever is bound. Replacing the whole buffer lets the driver give it
    // new storage instead of waiting for an earlier draw.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

int UiBatch::End() {
    // The last quads go out while their clip is still set; Flush switches the scissor itself, so
    // it can be turned off only afterwards.
    Flush();
    // A scissor left on would also limit later draws and clears outside the UI.
    glDisable(GL_SCISSOR_TEST);
    clip_.reset();
    return drawCalls_;
}

}  // namespace eng
