#pragma once
// Built navigation meshes kept on disk, so that a level whose geometry has not changed starts
// without voxelising it again (most of a second for a whole level). A file is named by a
// 128-bit digest of what the mesh is built from (every triangle, the build settings, the mesh
// format) and carries that digest and a checksum of the mesh data: a file that does not match
// in every respect is ignored and built again. Without a folder nothing is kept.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshSource.h"

namespace eng {

class NavMeshCache {
  public:
    using Key = std::array<uint64_t, 2>;
    struct Entry {
        std::vector<unsigned char> data;  ///< Detour's mesh data, as dtCreateNavMeshData made it
        Bounds bounds;
    };

    /// Where the current application keeps built meshes (empty: none are kept).
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();

    /// The digest of a build's input: the triangles as the builder sees them and the settings.
    static Key KeyOf(const std::vector<float>& verts, const std::vector<int>& tris,
                     const NavMeshBuildSettings& settings);
    /// The kept mesh for `key`; false when there is none or the file does not check out.
    static bool Load(const Key& key, Entry& out);
    /// Keeps a mesh (replacing the file at once, never half-written); failures are logged.
    static void Store(const Key& key, const unsigned char* data, int size, Bounds bounds);
    /// The file a key is kept in.
    static std::filesystem::path PathOf(const Key& key);
};

}  // namespace eng
