#pragma once
// GPU copies of the render model's meshes, made on first draw and kept by mesh id while the
// mesh is alive. Each mesh has a vertex array whose attributes 4..8 read a per-instance
// stream (a model matrix and a colour), so a batch of instances is one draw call.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"

namespace eng {

class GlMeshCache {
  public:
    struct Entry {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ibo = 0;
        int indexCount = 0;
        std::weak_ptr<const Mesh> mesh;
    };
    /// Per-instance data as the shaders read it.
    struct Instance {
        float model[16];
        float color[4];
    };

    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The GPU copy of `mesh`, uploaded now if it is new; null for an invalid mesh.
    const Entry* Get(const MeshPtr& mesh);
    /// Fills the shared instance stream with the instances of every batch of a frame, once,
    /// so that no draw waits for a buffer still in use.
    void UploadInstances(const Instance* data, size_t count);
    /// Draws `entry` `count` times with instances `first` .. `first + count - 1`.
    void DrawInstanced(const Entry& entry, size_t first, int count) const;
    /// Frees the copies of meshes that no longer exist; call now and then.
    void Sweep();
    size_t size() const { return entries_.size(); }

  private:
    void Release(Entry& e);
    std::unordered_map<uint64_t, Entry> entries_;
    unsigned instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
};

}  // namespace eng
