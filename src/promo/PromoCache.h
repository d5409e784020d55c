#pragma once
// The on-device cache of one promotion handler: its descriptor text, exactly as received, and
// one icon per list position, as received (after they were checked to decode).
//
// Each version lives in its own folder, and a small "current" file names the folder in use:
//   <data>/promo/<name>/current         "v4"
//   <data>/promo/<name>/v4/<descriptor> the descriptor text
//   <data>/promo/<name>/v4/<prefix>0.png, <prefix>1.png, ...
// A new version is written whole into a fresh folder first, then "current" is replaced
// atomically and the old folder removed, so a crash, a full disk or a failed download leaves
// either the old good copy or the new one on disk, never descriptor and icons of two versions.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/ImageDecoder.h"

/// The file names of one handler class.
struct PromoFiles {
    const char* descriptorFile;  ///< "Tarnwel_SelfCrossPromo.json"
    const char* iconPrefix;      ///< "SelfCrossPromo_"
};

class PromoCache {
  public:
    /// Icons are small; a bigger download is refused before it is decoded or stored.
    static constexpr eng::ImageLimits kIconLimits{512 * 1024, 512, 512};
    static constexpr std::size_t kMaxDescriptorBytes = 256 * 1024;

    /// The data directory the game runs with (set once at start); empty = no cache.
    static void SetDataDirectory(std::filesystem::path dir);
    static std::filesystem::path DataDirectory();

    explicit PromoCache(PromoFiles files) : files_(files) {}

    /// Whether a committed descriptor exists.
    bool ConfigFileExists() const;
    /// The committed descriptor file (empty path when there is none).
    std::filesystem::path GetSettingsFilePath() const;
    /// Where the icon of position i of the committed version is kept.
    std::filesystem::path GetImagePath(int i) const;
    /// The committed descriptor text.
    std::optional<std::string> ReadDescriptor() const;
    /// The decoded icon of position i, or nullopt when missing or not a valid image.
    std::optional<eng::DecodedImage> LoadPNG(int i) const;

    /// Makes `descriptor` with `icons` (nullopt = no icon at that position) the cached copy of
    /// `version`. False with *error and the old copy untouched on any failure.
    bool Commit(int version, const std::string& descriptor,
                const std::vector<std::optional<std::string>>& icons, std::string* error);
    /// Stores the icon of position i in the committed version (one that was missing).
    bool StoreIcon(int i, const std::string& bytes, std::string* error);

    /// True when `bytes` decode as an icon within kIconLimits (*error says why not).
    static bool IsIcon(const std::string& bytes, std::string* error);

  private:
    std::filesystem::path Root() const;
    std::optional<std::filesystem::path> CurrentFolder() const;
    void RemoveAllBut(const std::filesystem::path& keep) const;

    PromoFiles files_;
};
