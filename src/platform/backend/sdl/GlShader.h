#pragma once
// A linked GL program from a vertex and a fragment body. The bodies are written in the
// common subset of GLSL 3.30 and GLSL ES 3.00; the version line (and the ES precision) is
// prefixed here, so the same renderer runs on desktop GL and on GL ES.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/MathTypes.h"

namespace eng {

class GlShader {
  public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    /// Compiles and links; false with the driver's log in `error` on failure.
    bool Build(bool gles, std::string_view vertexBody, std::string_view fragmentBody,
               std::string* error);
    bool valid() const { return program_ != 0; }
    void Use() const;

    /// Uniform location by name, cached; -1 when the program has none of that name.
    int Location(const char* name);
    void Set(const char* name, float v);
    void Set(const char* name, int v);
    void Set(const char* name, Vec2 v);
    void Set(const char* name, Vec3 v);
    void Set(const char* name, const Color& c);
    /// A column-major 4x4 matrix.
    void SetMatrix(const char* name, const float* m16);

  private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace eng
