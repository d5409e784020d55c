/*
 * Keeps packed Detour meshes as files named by a digest of their input. KeyOf makes the digest,
 * PathOf turns it into a file name, Load accepts a file only after checking its header, length and
 * checksum, and Store writes one and then prunes the folder. The folder is the only shared state
 * and belongs to the current application; while it is empty, Load and Store do nothing. File
 * errors are logged or ignored and simply lead to another build.
 */
#include "platform/nav/NavMeshCache.h"

#include <DetourNavMesh.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Application.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Bump when the file layout or what goes into a mesh changes.
constexpr uint32_t kFormat = 1;
constexpr char kMagic[4] = {'C', 'N', 'A', 'V'};
constexpr uint64_t kMaxData = 256ull << 20;  // far above any level's mesh
constexpr size_t kMaxFiles = 48;             // every level and mode, with room for changes

struct CacheGlobals {
    fs::path folder;
};

// A 64-bit word hash (a multiply-xorshift mix per 8 bytes), run twice with different seeds
// for a 128-bit digest.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

// Reads whole 8-byte words, then a zero-padded tail: 13 bytes make one word and a tail of 5.
// Mixing in the size keeps inputs apart that differ only in trailing zero bytes.
uint64_t HashBytes(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t v;
        std::memcpy(&v, p + i, 8);
        h = Mix(h, v);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p + i, size - i);
    return Mix(Mix(h, tail), size);
}

// Written to disk as it lies in memory, so changing a field or the order changes the file layout
// and calls for a new kFormat.
struct Header {
    char magic[4];
    uint32_t format;
    uint64_t key[2];
    float bounds[6];
    uint64_t size;
    uint64_t checksum;
};

uint64_t Checksum(const unsigned char* data, size_t size) {
    return HashBytes(0x5EEDC0FFEEull, data, size);
}

// Meshes of geometry that changed (a new version of the game) are never asked for again: past
// kMaxFiles the least recently written go.
void Prune(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().starts_with("navmesh-") && e.path().extension() == ".bin")
            files.emplace_back(e.last_write_time(ec), e.path());
    if (files.size() <= kMaxFiles) return;
    std::sort(files.begin(), files.end());
    // With 50 files and a limit of 48 this removes indices 0 and 1, the two oldest.
    for (size_t i = 0; i + kMaxFiles < files.size(); ++i) fs::remove(files[i].second, ec);
}

}  // namespace

void NavMeshCache::SetFolder(fs::path folder) {
    Application::Current().Global<CacheGlobals>().folder = std::move(folder);
}

fs::path NavMeshCache::Folder() {
    Application* app = Application::TryCurrent();
    return app ? app->Global<CacheGlobals>().folder : fs::path{};
}

NavMeshCache::Key NavMeshCache::KeyOf(const std::vector<float>& verts, const std::vector<int>& tris,
                                      const NavMeshBuildSettings& s) {
    // Every build setting must be listed here, or a change to it would bring back a mesh built
    // with the old value. The constants inside the builder, such as the edge length or merge area,
    // are not part of the digest; changing one calls for a new kFormat.
    const float settings[] = {s.agentRadius, s.agentHeight, s.maxClimb,     s.maxSlope,
                              s.cellSize,    s.cellHeight,  s.minRegionArea};
    Key key{};
    for (size_t k = 0; k < key.size(); ++k) {
        // The seeds 1 and 2 make the two halves of the key differ for the same input.
        uint64_t h = Mix(k + 1, (uint64_t{kFormat} << 32) | DT_NAVMESH_VERSION);
        h = HashBytes(h, settings, sizeof settings);
        h = HashBytes(h, verts.data(), verts.size() * sizeof(float));
        key[k] = HashBytes(h, tris.data(), tris.size() * sizeof(int));
    }
    return key;
}

fs::path NavMeshCache::PathOf(const Key& key) {
    return Folder() / fmt::format("navmesh-{:016x}{:016x}.bin", key[0], key[1]);
}

// A missing file is the normal first run and is not logged. After a false return, out may hold
// data that failed its checks and must not be used.
bool NavMeshCache::Load(const Key& key, Entry& out) {
    if (Folder().empty()) return false;
    const fs::path path = PathOf(key);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    Header h{};
    auto refuse = [&](const char* why) {
        spdlog::warn("navigation cache: ignoring '{}' ({}); building again", path.string(), why);
        return false;
    };
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return refuse("too short");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat)
        return refuse("not a mesh file of this version");
    // The name already carries the key; this catches a file that was renamed or copied.
    if (h.key[0] != key[0] || h.key[1] != key[1]) return refuse("made from other geometry");
    // Checked before the resize, so that a damaged header can't ask for a huge buffer.
    if (h.size == 0 || h.size > kMaxData) return refuse("bad size");
    if (fs::file_size(path, ec) != sizeof h + h.size) return refuse("wrong length");
    out.data.resize(h.size);
    if (!in.read(reinterpret_cast<char*>(out.data.data()), static_cast<std::streamsize>(h.size)))
        return refuse("truncated");
    if (Checksum(out.data.data(), out.data.size()) != h.checksum) return refuse("damaged");
    out.bounds = Bounds::MinMax({h.bounds[0], h.bounds[1], h.bounds[2]},
                                {h.bounds[3], h.bounds[4], h.bounds[5]});
    return true;
}

void NavMeshCache::Store(const Key& key, const unsigned char* data, int size, Bounds bounds) {
    if (Folder().empty() || size <= 0) return;
    const fs::path path = PathOf(key);
    fs::path temp = path;
    temp += ".part";
    std::error_code ec;
    // An error here needs no handling, since opening the temporary file then fails and is reported
    // below.
    fs::create_directories(path.parent_path(), ec);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.key[0] = key[0];
    h.key[1] = key[1];
    const Vec3 lo = bounds.min(), hi = bounds.max();
    const float b[6] = {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
    std::memcpy(h.bounds, b, sizeof b);
    h.size = static_cast<uint64_t>(size);
    h.checksum = Checksum(data, static_cast<size_t>(size));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(data), size);
        // Flushing first brings out errors of buffered writes, such as a full disk, before the
        // stream is tested. The enclosing block closes the file ahead of the rename.
        out.flush();
        if (!out) {
            spdlog::warn("navigation cache: could not write '{}'", temp.string());
            fs::remove(temp, ec);
            return;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        spdlog::warn("navigation cache: could not keep '{}': {}", path.string(), ec.message());
        fs::remove(temp, ec);
        return;
    }
    Prune(path.parent_path());
}

}  // namespace eng
