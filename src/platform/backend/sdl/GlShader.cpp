/*
 * Turns a pair of GLSL bodies into one linked program and sets its uniforms by name. Build puts
 * the same header before both bodies, compiles and links them, and replaces the held program only
 * once the new one has linked. Set and SetMatrix go through Location, which remembers what the
 * driver answered. They write to whichever program is current, so call Use first.
 */
#include "platform/backend/sdl/GlShader.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

#include <vector>

namespace eng {

namespace {

// GLSL wants the version line ahead of any other code, so the bodies must not carry their own.
std::string Prefix(bool gles) {
    if (gles) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    return "#version 330 core\n";
}

unsigned Compile(GLenum stage, const std::string& source, std::string* error) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one byte, so that a log of reported length 0 still reads as an empty C string.
    std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    if (error)
        *error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                             log.data());
    glDeleteShader(s);
    return 0;
}

}  // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(bool gles, std::string_view vertexBody, std::string_view fragmentBody,
                     std::string* error) {
    std::string head = Prefix(gles);
    GLuint vs = Compile(GL_VERTEX_SHADER, head + std::string(vertexBody), error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + std::string(fragmentBody), error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof(log), nullptr, log);
        if (error) *error = fmt::format("link: {}", log);
        glDeleteProgram(p);
        return false;
    }
    // A failed build returns before this point and leaves the previous program and its cached
    // locations usable.
    if (program_) glDeleteProgram(program_);
    program_ = p;
    // Locations belong to one linked program and may differ in the next.
    locations_.clear();
    return true;
}

void GlShader::Use() const {
    glUseProgram(program_);
}

int GlShader::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, name);
    // A -1 is cached too; GL silently ignores uniform writes to it.
    locations_.emplace(name, loc);
    return loc;
}

void GlShader::Set(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void GlShader::Set(const char* name, int v) {
    glUniform1i(Location(name), v);
}
void GlShader::Set(const char* name, Vec2 v) {
    glUniform2f(Location(name), v.x, v.y);
}
void GlShader::Set(const char* name, Vec3 v) {
    glUniform3f(Location(name), v.x, v.y, v.z);
}
void GlShader::Set(const char* name, const Color& c) {
    glUniform4f(Location(name), c.r, c.g, c.b, c.a);
}
void GlShader::SetMatrix(const char* name, const float* m16) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m16);
}

}  // namespace eng
