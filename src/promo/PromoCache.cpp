/*
 * Finds the folder in use by rereading the pointer file on each call, so a commit takes effect at
 * once and the object holds no state that could go stale. Commit fills a staging folder, renames
 * it and then switches the pointer, sweeping leftovers before and after. SetDataDirectory has to
 * come first: with an empty directory reads find nothing and writes report an error.
 */
#include "promo/PromoCache.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/store/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

struct CacheGlobals {
    fs::path dataDir;
};

constexpr const char* kCurrentFile = "current";

std::span<const std::byte> Bytes(const std::string& s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

std::string IconName(const PromoFiles& files, int i) {
    return std::string(files.iconPrefix) + std::to_string(i) + ".png";
}

}  // namespace

void PromoCache::SetDataDirectory(fs::path dir) {
    eng::Application::Current().Global<CacheGlobals>().dataDir = std::move(dir);
}

fs::path PromoCache::DataDirectory() {
    return eng::Application::Current().Global<CacheGlobals>().dataDir;
}

fs::path PromoCache::Root() const {
    fs::path dir = DataDirectory();
    if (dir.empty()) return {};
    // The stem drops the extension, so a descriptor file a.json uses the folder "a"; two handlers
    // whose names share a stem would share one cache.
    return dir / "promo" / fs::path(files_.descriptorFile).stem();
}

std::optional<fs::path> PromoCache::CurrentFolder() const {
    fs::path root = Root();
    if (root.empty()) return std::nullopt;
    // A missing pointer, a bare "v", or "v4" followed by a newline all count as no cache, so the
    // pointer has to be written without a line end.
    auto name = eng::ReadFile(root / kCurrentFile, 64);
    // The pointer names a folder of ours: "v" and digits, nothing that could leave root.
    if (!name || name->size() < 2 || (*name)[0] != 'v' ||
        name->find_first_not_of("0123456789", 1) != std::string::npos)
        return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(root / *name, ec)) return std::nullopt;
    return root / *name;
}

bool PromoCache::ConfigFileExists() const {
    std::error_code ec;
    return !GetSettingsFilePath().empty() && fs::is_regular_file(GetSettingsFilePath(), ec);
}

fs::path PromoCache::GetSettingsFilePath() const {
    auto dir = CurrentFolder();
    return dir ? *dir / files_.descriptorFile : fs::path();
}

fs::path PromoCache::GetImagePath(int i) const {
    auto dir = CurrentFolder();
    return dir ? *dir / IconName(files_, i) : fs::path();
}

std::optional<std::string> PromoCache::ReadDescriptor() const {
    fs::path file = GetSettingsFilePath();
    if (file.empty()) return std::nullopt;
    return eng::ReadFile(file, kMaxDescriptorBytes);
}

std::optional<eng::DecodedImage> PromoCache::LoadPNG(int i) const {
    fs::path file = GetImagePath(i);
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return std::nullopt;
    auto bytes = eng::ReadFile(file, kIconLimits.maxFileBytes);
    if (!bytes) return std::nullopt;
    return eng::DecodeImage(Bytes(*bytes), kIconLimits, nullptr);
}

bool PromoCache::IsIcon(const std::string& bytes, std::string* error) {
    return eng::DecodeImage(Bytes(bytes), kIconLimits, error).has_value();
}

bool PromoCache::Commit(int version, const std::string& descriptor,
                        const std::vector<std::optional<std::string>>& icons, std::string* error) {
    fs::path root = Root();
    if (root.empty()) {
        if (error) *error = "no data directory";
        return false;
    }
    std::error_code ec;
    fs::create_directories(root, ec);
    // Looked up before anything changes, because this is the folder to keep if a later step fails.
    auto old = CurrentFolder();
    RemoveAllBut(old.value_or(fs::path()));  // leftovers of an interrupted commit
    // Staging sits inside root so that the rename is a move within one directory, and its name can
    // never pass the "v" and digits test in CurrentFolder.
    fs::path staging = root / (".staging-" + std::to_string(::getpid()));
    fs::create_directories(staging, ec);
    bool written = !ec && eng::WriteFileAtomic(staging / files_.descriptorFile, descriptor, error);
    // A gap keeps its position: with icons 0 and 2 present, the files are numbered 0 and 2 and no
    // file 1 is written.
    for (size_t i = 0; written && i < icons.size(); ++i)
        if (icons[i])
            written = eng::WriteFileAtomic(staging / IconName(files_, static_cast<int>(i)),
                                           Bytes(*icons[i]), error);
    std::string name = "v" + std::to_string(version);
    if (written) {
        if (old && old->filename() == name) {  // never rename over the folder in use
            if (error) *error = "version " + std::to_string(version) + " is already cached";
            written = false;
        } else {
            // The order matters: the folder gets its final name first, and the pointer names it
            // last. Switching the pointer earlier could leave it naming a folder that does not
            // exist. An unused folder of the same name is not in the way, since the first sweep
            // removes it.
            fs::rename(staging, root / name, ec);
            written = !ec && eng::SyncDirectory(root, error) &&
                      eng::WriteFileAtomic(root / kCurrentFile, name, error);
            if (ec && error) *error = ec.message();
        }
    }
    // On success this removes the old folder; on failure it removes the staging folder, or a
    // renamed one that was not taken into use. With no old copy the empty path matches nothing, so
    // every folder goes.
    RemoveAllBut(written ? root / name : old.value_or(fs::path()));
    return written;
}

bool PromoCache::StoreIcon(int i, const std::string& bytes, std::string* error) {
    auto dir = CurrentFolder();
    if (!dir) {
        if (error) *error = "no cached descriptor";
        return false;
    }
    // Writes into the folder in use without a new version, so i has to be a position in the
    // descriptor cached there.
    return eng::WriteFileAtomic(*dir / IconName(files_, i), Bytes(bytes), error);
}

void PromoCache::RemoveAllBut(const fs::path& keep) const {
    std::error_code ec;
    // With a missing root the iterator reports through ec and the loop does not run. Paths are
    // compared as written, not resolved, so keep has to be built from Root().
    for (const auto& entry : fs::directory_iterator(Root(), ec)) {
        if (entry.path().filename() == kCurrentFile || entry.path() == keep) continue;
        fs::remove_all(entry.path(), ec);
        if (ec)
            spdlog::warn("promo cache: cannot remove {}: {}", entry.path().string(), ec.message());
    }
}
