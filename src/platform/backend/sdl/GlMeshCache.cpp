/*
 * Turns meshes into vertex arrays with interleaved vertices and indices, and draws them in
 * instanced batches from one shared instance buffer. A frame uploads all its instances first, then
 * each draw points the mesh's instance attributes at its own range of that buffer. The cache holds
 * meshes weakly, so Sweep can find the dead ones. All of it, the destructor included, needs the GL
 * context to be current.
 */
#include "platform/backend/sdl/GlMeshCache.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

namespace {

struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Missing or short attribute arrays are filled in: normals point up, texture coordinates are zero
// and colours are white, so a mesh with positions alone still draws.
std::vector<Vertex> Interleave(const Mesh& m) {
    std::vector<Vertex> out(m.vertices.size());
    for (size_t i = 0; i < out.size(); ++i) {
        Vertex& v = out[i];
        Vec3 p = m.vertices[i];
        Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3::Up();
        Vec2 t = i < m.uv.size() ? m.uv[i] : Vec2{};
        Color c = i < m.colors.size() ? m.colors[i] : Color::White();
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}, {c.r, c.g, c.b, c.a}};
    }
    return out;
}

// The pointer call records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so both
// must be bound beforehand.
void VertexAttribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

// Points the per-instance attributes at the instance stream, from instance `first` on.
void InstanceAttributes(size_t first) {
    using Instance = GlMeshCache::Instance;
    // An instance is 20 floats, or 80 bytes, so a batch starting at instance 10 reads from byte
    // 800.
    const size_t base = first * sizeof(Instance);
    for (GLuint c = 0; c < 5; ++c) {
        // A matrix attribute takes one location per column: column 2 is location 6 at byte 32, and
        // the colour follows at location 8, byte 64.
        size_t offset =
            c < 4 ? offsetof(Instance, model) + c * 4 * sizeof(float) : offsetof(Instance, color);
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offset));
        // A divisor of 1 moves to the next value once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + c, 1);
    }
}

}  // namespace

GlMeshCache::GlMeshCache() {
    glGenBuffers(1, &instanceVbo_);
}

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) Release(e);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

void GlMeshCache::Release(Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    e = {};
}

const GlMeshCache::Entry* GlMeshCache::Get(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    auto it = entries_.find(mesh->id());
    // An index count of 0 marks a mesh that was refused earlier. Pointers to entries survive later
    // insertions, but not a Sweep that removes the entry.
    if (it != entries_.end()) return it->second.indexCount > 0 ? &it->second : nullptr;
    Entry e;
    e.mesh = mesh;
    if (!mesh->IsValid() || mesh->indices.empty()) {
        spdlog::warn("render: mesh '{}' is invalid or empty; not drawn", mesh->name);
        entries_[mesh->id()] = e;  // remembered, so the warning is given once
        return nullptr;
    }
    std::vector<Vertex> vertices = Interleave(*mesh);
    glGenVertexArrays(1, &e.vao);
    glBindVertexArray(e.vao);
    glGenBuffers(1, &e.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    VertexAttribute(0, 3, offsetof(Vertex, position));
    VertexAttribute(1, 3, offsetof(Vertex, normal));
    VertexAttribute(2, 2, offsetof(Vertex, uv));
    VertexAttribute(3, 4, offsetof(Vertex, color));
    glGenBuffers(1, &e.ibo);
    // The index buffer binding is part of the vertex array's state, so it has to be made while the
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    InstanceAttributes(0);
    glBindVertexArray(0);
    e.indexCount = static_cast<int>(mesh->indices.size());
    return &(entries_[mesh->id()] = e);
}

void GlMeshCache::UploadInstances(const Instance* data, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t bytes = count * sizeof(Instance);
    // Growth at least doubles: with room for 100, a frame of 120 gets 200, while one of 250 gets
    // exactly 250. The capacity does not shrink.
    if (count > instanceCapacity_) instanceCapacity_ = std::max(count, instanceCapacity_ * 2);
    // A fresh store each frame: the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlMeshCache::DrawInstanced(const Entry& e, size_t first, int count) const {
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // The draw call takes no first instance, so the attribute pointers are moved to the batch's
    // start before each draw.
    InstanceAttributes(first);
    glDrawElementsInstanced(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr, count);
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
