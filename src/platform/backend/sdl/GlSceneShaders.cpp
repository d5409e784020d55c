/*
 * Holds the scene's GLSL sources and builds programs from them on demand. A mesh variant is
 * reduced to the settings its program reads, packed into a key and looked up; on a miss, defines,
 * shared code and one body per stage are joined and compiled. Particle programs are kept likewise,
 * by fog mode alone. Build has to run first: it makes the depth and sky programs and sets the
 * dialect later builds use. A failed build leaves a null in its cache, so it is not tried again
 * until Build clears it.
 */
#include "platform/backend/sdl/GlSceneShaders.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

namespace eng {

namespace {

// The inputs of every mesh program's vertex stage (GlMeshCache's layout): mesh vertices and
// per-instance model matrices and colours.
const char* kMeshInputs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uMainST;  // scale xy, offset zw
mat4 instanceModel() {
    return mat4(iM0, iM1, iM2, iM3);
}
// For a TRS matrix M = R S the normal matrix R S^-1 is M S^-2: no inverse per vertex.
vec3 worldNormal(mat4 model) {
    mat3 m3 = mat3(model);
    vec3 invScale2 = 1.0 / max(vec3(dot(m3[0], m3[0]), dot(m3[1], m3[1]), dot(m3[2], m3[2])),
                               vec3(1e-12));
    return m3 * (aNormal * invScale2);
}
)";

// Vertex stage of the per-pixel mesh programs.
const char* kMeshVertex = R"(
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vMeshUv;
out vec4 vColor;
out vec4 vLightPos;
void main() {
    mat4 model = instanceModel();
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = worldNormal(model);
    vMeshUv = aUv;
    vUv = aUv * uMainST.xy + uMainST.zw;
    vColor = aColor * iColor;
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Fog, procedural surface patterns, the hemisphere light and point lights shared by the mesh
// programs.
const char* kCommon = R"(
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // (the mode is FOG_MODE), density, start, end
uniform vec3 uSkyColor;
uniform vec3 uEquatorColor;
uniform vec3 uGroundColor;
// 0 none, 1 checker, 2 grid, 3 noise, 4 stripes, 5 bricks, 6 grass, 7 sand, 8 mud,
// 9 concrete slabs, 10 asphalt; fixed when the program is built, so that only its own code
// runs (a software rasteriser runs every branch of a program for every pixel)
const int uPattern = PATTERN;

// How much of a surface's own colour is left at `world` (1: no fog).
float fogFactor(vec3 world) {
    const int mode = FOG_MODE;  // the frame's, fixed when the program is built
    if (mode == 0) return 1.0;
    float d = length(world - uCameraPos);
    if (mode == 1) return clamp((uFogParams.w - d) / max(uFogParams.w - uFogParams.z, 1e-3), 0.0, 1.0);
    if (mode == 2) return exp(-uFogParams.y * d);
    return exp(-(uFogParams.y * d) * (uFogParams.y * d));
}
vec3 applyFog(vec3 c, vec3 world) {
    if (FOG_MODE == 0) return c;
    return mix(uFogColor.rgb, c, fogFactor(world));
}
float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float pattern(vec2 uv) {
    if (uPattern == 1) return mod(floor(uv.x * 8.0) + floor(uv.y * 8.0), 2.0) < 1.0 ? 1.0 : 0.8;
    if (uPattern == 2) {
        vec2 g = abs(fract(uv * 8.0) - 0.5);
        return max(g.x, g.y) > 0.46 ? 0.7 : 1.0;
    }
    if (uPattern == 3) return 0.86 + 0.2 * noise(uv * 24.0) + 0.08 * noise(uv * 96.0);
    if (uPattern == 4) return fract(uv.x * 6.0) < 0.5 ? 1.0 : 0.85;
    if (uPattern == 5) {
        vec2 b = uv * vec2(6.0, 12.0);
        b.x += mod(floor(b.y), 2.0) * 0.5;
        vec2 f = fract(b);
        return (f.x < 0.06 || f.y < 0.1) ? 0.65 : 1.0 - 0.1 * hash(floor(b));
    }
    // Detail textures of ground and walls: one tile per unit of the scaled coordinates.
    if (uPattern == 6) {
        float blades = noise(uv * vec2(23.0, 7.0)) * 0.5 + noise(uv * vec2(9.0, 31.0)) * 0.5;
        return 0.8 + 0.28 * blades + 0.1 * noise(uv * 0.9);
    }
    if (uPattern == 7) {
        float ripple = sin(uv.x * 9.0 + 2.5 * noise(uv * 1.5)) * 0.04;
        return 0.93 + ripple + 0.08 * hash(floor(uv * 48.0));
    }
    if (uPattern == 8) return 0.78 + 0.3 * noise(uv * 2.3) + 0.08 * noise(uv * 17.0);
    if (uPattern == 9) {
        vec2 f = fract(uv);
        float joint = (f.x < 0.025 || f.y < 0.025) ? 0.78 : 1.0;
        return joint * (0.93 + 0.07 * hash(floor(uv * 40.0)) + 0.05 * noise(uv * 3.0));
    }
    if (uPattern == 10) return 0.88 + 0.12 * hash(floor(uv * 90.0)) + 0.07 * noise(uv * 2.0);
    return 1.0;
}
// Pattern coordinates: the mesh's own, or the world position in tiles of uWorldTile metres
// (so every wall and slab of a material shows the same brick and joint size), taken on the
// plane the surface faces most.
uniform float uWorldTile;
vec2 patternUv(vec2 uv, vec3 world, vec3 n) {
    if (uWorldTile <= 0.0) return uv;
    vec3 a = abs(n);
    vec2 p = a.y > 0.7 ? world.xz : (a.x > a.z ? world.zy : world.xy);
    return p / uWorldTile;
}
vec3 hemisphere(vec3 n) {
    float h = n.y;
    return h >= 0.0 ? mix(uEquatorColor, uSkyColor, h) : mix(uEquatorColor, uGroundColor, -h);
}
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
vec3 pointLights(vec3 world, vec3 n) {
#if POINT_LIGHTS == 0
    return vec3(0.0);
#else
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i] - world;
        float k = clamp(1.0 - dot(d, d) / (uPointRange[i] * uPointRange[i]), 0.0, 1.0);
        sum += uPointColor[i] * k * k * max(dot(n, normalize(d)), 0.0);
    }
    return sum;
#endif
}
)";

// The vertex stage of the vertex-lit program (the lowest quality levels): the sun, the sky
// light, point lights, the highlight and the fog are worked out per vertex, so each pixel
// only applies its pattern. A software rasteriser shades every pixel on the processor, and
// the per-pixel light was most of a frame there.
const char* kVertexLitVertex = R"(
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec4 uEmission;
uniform float uGloss;
out vec4 vLit;  // colour x light, alpha
out vec4 vAdd;  // highlight and emission; w: what the fog leaves of the colour
out vec2 vPatUv;
void main() {
    mat4 model = instanceModel();
    vec4 world = model * vec4(aPos, 1.0);
    vec3 n = normalize(worldNormal(model));
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 v = normalize(uCameraPos - world.xyz);
    vec3 h = normalize(v - uLightDir);
    float shine = uGloss > 0.0 ? pow(max(dot(n, h), 0.0), 8.0 + 120.0 * uGloss) * uGloss : 0.0;
    vec4 color = aColor * iColor;
    vLit = vec4(color.rgb * (hemisphere(n) + uLightColor * ndl + pointLights(world.xyz, n)),
                color.a);
    vAdd = vec4(uLightColor * shine + uEmission.rgb, fogFactor(world.xyz));
    vPatUv = patternUv(aUv * uMainST.xy + uMainST.zw, world.xyz, n);
    gl_Position = uViewProj * world;
}
)";

// The pattern scales only the lit colour; the highlight and emission in vAdd are added after it,
// so dark joints and stripes do not dim them. vAdd.w is the share of the colour that the fog
// leaves: at 0.25 the pixel is a quarter surface and three quarters fog colour. The names
// uFogColor and pattern come from kCommon, which has to stand before this text.
const char* kVertexLitFragment = R"(
in vec4 vLit;
in vec4 vAdd;
in vec2 vPatUv;
out vec4 fragColor;
void main() {
    vec3 c = vLit.rgb * pattern(vPatUv) + vAdd.rgb;
#if FOG_MODE != 0
    c = mix(uFogColor.rgb, c, vAdd.w);
#endif
    fragColor = vec4(c, vLit.a);
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vMeshUv;
in vec4 vColor;
in vec4 vLightPos;
uniform vec3 uLightDir;    // the way the light travels
uniform vec3 uLightColor;  // colour x intensity
uniform vec4 uEmission;
uniform float uGloss;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;  // 0: no shadows
uniform float uShadowTexel;
out vec4 fragColor;

// SHADOWS: 0 none, 1 hard, 2 soft.
float shadowFactor(vec3 n) {
#if SHADOWS == 0
    return 1.0;
#else
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
    float bias = 0.0008 + 0.0025 * slope;
    // Hard shadows: one bilinear comparison (a 2x2 filter). Soft: four of them, a 4x4
    // footprint.
#if SHADOWS == 1
    return mix(1.0, texture(uShadowMap, vec3(p.xy, p.z - bias)), uShadowStrength);
#else
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(i % 2 == 0 ? -0.5 : 0.5, i < 2 ? -0.5 : 0.5) * uShadowTexel;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z - bias));
    }
    lit *= 0.25;
    return mix(1.0, lit, uShadowStrength);
#endif
#endif
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 base = vColor.rgb * pattern(patternUv(vUv, vWorld, n));
    float ndl = max(dot(n, -uLightDir), 0.0);
    float shadow = ndl > 0.0 ? shadowFactor(n) : 1.0;
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 h = normalize(v - uLightDir);
    float shine = uGloss > 0.0 ? pow(max(dot(n, h), 0.0), 8.0 + 120.0 * uGloss) * uGloss : 0.0;
    vec3 c = base * (hemisphere(n) + uLightColor * ndl * shadow + pointLights(vWorld, n)) +
             uLightColor * shine * shadow;
    c += uEmission.rgb;
    fragColor = vec4(applyFog(c, vWorld), vColor.a);
}
)";

// Reads no light at all: the instance and vertex colour times the pattern, then fog. The normal
// serves only to pick the plane for world-sized patterns. Since shadows and point lights change
// nothing here, Normalized clears them for this program.
const char* kUnlitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 c = vColor.rgb * pattern(patternUv(vUv, vWorld, normalize(vNormal)));
    fragColor = vec4(applyFog(c, vWorld), vColor.a);
}
)";

// Waves from a few travelling sines over the scrolled texture coordinates.
const char* kWaterFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
out vec4 fragColor;
vec2 slope(vec2 uv) {
    vec2 p = uv * 6.2831853;
    vec2 s = vec2(0.0);
    s += 0.50 * vec2(3.0, 1.3) * cos(dot(p, vec2(3.0, 1.3)));
    s += 0.30 * vec2(5.1, -2.7) * cos(dot(p, vec2(5.1, -2.7)) + 1.7);
    s += 0.20 * vec2(-1.7, 4.3) * cos(dot(p, vec2(-1.7, 4.3)) + 4.1);
    s += 0.08 * vec2(11.0, 7.0) * cos(dot(p, vec2(11.0, 7.0)) + 0.3);
    return s * 0.045;
}
void main() {
    vec2 s = slope(vUv) + slope(vUv * 1.7 + vec2(0.31, 0.17)) * 0.5;
    vec3 up = normalize(vNormal);
    vec3 n = normalize(up + vec3(-s.x, 0.0, -s.y));
    vec3 v = normalize(uCameraPos - vWorld);
    float fresnel = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0);
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 deep = vColor.rgb * (hemisphere(n) + uLightColor * ndl * 0.6);
    vec3 reflected = mix(uEquatorColor, uSkyColor, clamp(reflect(-v, n).y, 0.0, 1.0));
    vec3 h = normalize(v - uLightDir);
    float shine = pow(max(dot(n, h), 0.0), 160.0) * 1.5;
    float crest = smoothstep(0.05, 0.12, length(s)) * 0.15;
    vec3 c = mix(deep, reflected, 0.15 + 0.6 * fresnel) + uLightColor * shine + crest;
    float a = mix(vColor.a, 1.0, fresnel * 0.7);
    fragColor = vec4(applyFog(c, vWorld), a);
}
)";

// Glows at the silhouette: rim is 0 where the surface faces the viewer and 1 where it is edge on,
// and abs treats both sides alike. With a rim power of 2 and a cosine of 0.5, rim is 0.25 and the
// colour is scaled by 0.445. Alpha is multiplied into the colour and the output alpha is 1, so the
// strength must be read from the colour when blending. There is no fog.
const char* kXrayFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform float uRimPower;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    float rim = pow(1.0 - abs(dot(n, v)), uRimPower);
    fragColor = vec4(vColor.rgb * vColor.a * (0.12 + 1.3 * rim), 1.0);
}
)";

// The shadow pass needs positions only.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0));
}
)";

// The colour is a constant because the depth values come from the rasteriser, not from this stage.
const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Makes one triangle covering the screen from the vertex number alone, without a vertex buffer:
// numbers 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3). The view direction is the far
// point minus the near point behind each corner, which cancels the camera's position. Depth is
// exactly 1, the far plane, so a depth test against a buffer cleared to 1 has to accept equal
// values.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
    vDir = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Needs SUN defined ahead of it, which Build does by putting a define line in front. Exponents
// below 1 make the colour change fastest near the horizon: at a height of 0.25 the blend towards
// the zenith is already about 0.44 with the sun and 0.5 without. The sun is a tight disc plus a
// wide glow: at a cosine of 0.99 the disc has all but vanished while the glow keeps about 0.89 of
// its strength.
const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
out vec4 fragColor;
// SUN 0 (the lowest levels): the gradient with square roots, no sun disc or glow, a few
// operations a pixel where the sky covers half the screen.
void main() {
    vec3 d = normalize(vDir);
    float h = d.y;
#if SUN
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(h, 0.6)) : mix(uHorizon, uGround, pow(-h, 0.4));
    float sun = max(dot(d, uSunDir), 0.0);
    c += uSunColor * (pow(sun, 900.0) * 4.0 + pow(sun, 12.0) * 0.15);
#else
    vec3 c = mix(uHorizon, h >= 0.0 ? uZenith : uGround, sqrt(abs(h)));
#endif
    fragColor = vec4(c, 1.0);
}
)";

// Expands each particle to a square facing the camera. Vertex numbers 0 to 3 give the corners
// (-1,-1), (1,-1), (-1,1) and (1,1), the order of a triangle strip. Both attributes have to
// advance per instance, or the corners would come from different particles. The size is the full
// side length, so a particle of size 2 reaches 1 unit from its centre along each camera axis.
const char* kParticleVertex = R"(
layout(location = 0) in vec4 iPosSize;  // world position, size
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec2 c = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
    vec3 world = iPosSize.xyz + (uCamRight * c.x + uCamUp * c.y) * (0.5 * iPosSize.w);
    vCorner = c;
    vColor = iColor;
    vWorld = world;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Rounds the square off: alpha is full up to a radius of 0.35, half at 0.675 and gone at 1, so the
// corners are discarded. The additive form multiplies alpha into the colour itself and leaves out
// the fog, whose colour would otherwise be added to the picture. The blend mode must be set to
// match uAdditive, as the shader cannot choose it.
const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform int uAdditive;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vColor.a * (1.0 - smoothstep(0.35, 1.0, r));
    if (a <= 0.003) discard;
    if (uAdditive == 1) fragColor = vec4(vColor.rgb * a, 1.0);
    else fragColor = vec4(applyFog(vColor.rgb, vWorld), a);
}
)";

// Has to come before kCommon in either stage, since that text uses these macros. The point light
// flag is written as 1 or 0 because #if needs a number, and a bool would be formatted as a word.
std::string Defines(const MeshVariant& v) {
    return fmt::format(
        "#define PATTERN {}\n#define FOG_MODE {}\n#define SHADOWS {}\n#define POINT_LIGHTS {}\n",
        v.pattern, v.fogMode, v.shadows, v.pointLights ? 1 : 0);
}

}  // namespace

// An Xray variant asking for pattern 5, soft shadows and fog 2 ends up equal to a plain Xray one.
MeshVariant MeshVariant::Normalized() const {
    // Only what a program reads tells variants apart, so equal programs are built once.
    MeshVariant n = *this;
    // The water and x-ray fragments do not call pattern().
    if (program != MeshProgram::Lit && program != MeshProgram::Unlit) n.pattern = 0;
    if (program != MeshProgram::Lit) {
        n.shadows = 0;
        n.pointLights = false;
    }
    if (program == MeshProgram::Xray) n.fogMode = 0;
    // BuildVariant picks the vertex-lit stages on this flag before it looks at the program, so
    // leaving it set would replace the unlit, water or x-ray shader.
    if (program != MeshProgram::Lit) n.vertexLit = false;
    if (n.vertexLit) n.shadows = 0;  // a shadow map needs the light per pixel
    return n;
}

// Packs the fields like digits of different bases, so distinct variants get distinct keys as long
// as pattern stays below 16 and shadows and fogMode below 4. Program 1, pattern 5, shadows 2,
// point lights on, fog 3 and no vertex lighting give 86, then 173, then 695, and finally 1390. A
// new field or a wider range needs its factor changed here.
int MeshVariant::Key() const {
    const int lights = (static_cast<int>(program) * 16 + pattern) * 4 + shadows;
    return ((lights * 2 + (pointLights ? 1 : 0)) * 4 + fogMode) * 2 + (vertexLit ? 1 : 0);
}

GlSceneShaders::GlSceneShaders() = default;
GlSceneShaders::~GlSceneShaders() = default;

bool GlSceneShaders::Build(bool gles, std::string* error) {
    gles_ = gles;
    // Destroys the cached programs, so pointers returned earlier by Mesh and Particle are no
    // longer valid.
    meshes_.clear();
    particles_.clear();
    // The variant every level draws most is built now, so a broken driver shows at once.
    return depth.Build(gles, kDepthVertex, kDepthFragment, error) &&
           sky.Build(gles, kSkyVertex, std::string("#define SUN 1\n") + kSkyFragment, error) &&
           plainSky.Build(gles, kSkyVertex, std::string("#define SUN 0\n") + kSkyFragment, error) &&
           BuildVariant(MeshVariant{}, error) != nullptr;
}

GlShader* GlSceneShaders::BuildVariant(const MeshVariant& wanted, std::string* error) {
    const MeshVariant v = wanted.Normalized();
    // The null entry goes in before compiling. If the build fails it stays, and later calls return
    // null at once instead of compiling again each time.
    auto [it, added] = meshes_.try_emplace(v.Key());
    if (!added) return it->second.get();
    // Indexed by the value of MeshProgram, so the order here has to follow that enum.
    const char* const kFragments[] = {kLitFragment, kUnlitFragment, kWaterFragment, kXrayFragment};
    auto shader = std::make_unique<GlShader>();
    const std::string defines = Defines(v);
    // Only the vertex-lit stage gets kCommon, because it calls the fog, pattern coordinate and
    // light functions that the per-pixel programs use in their fragment stage.
    const std::string vertex =
        defines + kMeshInputs +
        (v.vertexLit ? std::string(kCommon) + kVertexLitVertex : kMeshVertex);
    const std::string fragment =
        defines + kCommon +
        (v.vertexLit ? kVertexLitFragment : kFragments[static_cast<int>(v.program)]);
    if (shader->Build(gles_, vertex, fragment, error)) it->second = std::move(shader);
    return it->second.get();
}

GlShader* GlSceneShaders::Mesh(const MeshVariant& v) {
    std::string error;
    GlShader* s = BuildVariant(v, &error);
    // The error text is filled only by the attempt that failed, so the message appears once, while
    // later calls return null silently.
    if (!s && !error.empty())
        spdlog::error("render: a scene program failed, its meshes are not drawn: {}", error);
    return s;
}

GlShader* GlSceneShaders::Particle(int fogMode) {
    auto [it, added] = particles_.try_emplace(fogMode);
    if (!added) return it->second.get();
    // Particles use only the fog, but kCommon needs every macro defined to compile.
    MeshVariant v;
    v.fogMode = fogMode;
    auto shader = std::make_unique<GlShader>();
    std::string error;
    if (shader->Build(gles_, kParticleVertex, Defines(v) + kCommon + kParticleFragment, &error))
        it->second = std::move(shader);
    else
        spdlog::error("render: the particle program failed, particles are not drawn: {}", error);
    return it->second.get();
}

}  // namespace eng
