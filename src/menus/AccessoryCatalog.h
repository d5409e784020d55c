#pragma once
// The glasses and neckbands of the customisation screen, read from data/accessories.json:
//   {"glasses": [{"name", "unlock": "coins" | "video"}, ...], "neckbands": [...]}
// Entry k - 1 is accessory number k (0 is "none" and is not listed). Each list has exactly as
// many entries as the art library has models of that kind, so every tile has a model and
// every model a tile. A bad file is a clear log line naming the file and key, and the built-in
// lists are used.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AccessoryEntry {
    std::string name;
    bool byVideo = false;  ///< unlocked by a rewarded video; otherwise by coins
};

struct AccessoryCatalog {
    std::vector<AccessoryEntry> glasses, neckbands;
    bool fromFile = false;

    static constexpr const char* kFile = "accessories.json";
    /// What a locked accessory costs when it is bought with coins.
    static constexpr int kPrice = 500;

    /// The catalog of the content directory, loaded once per application.
    static const AccessoryCatalog& Current();
    static AccessoryCatalog Load(const std::filesystem::path& dir, int glassesModels,
                                 int neckbandModels);
    /// Parses the file's text; on a fault returns "file: key: expected ..., got ...".
    static std::optional<std::string> Parse(std::string_view text, std::string_view file,
                                            int glassesModels, int neckbandModels,
                                            AccessoryCatalog* out);
    static AccessoryCatalog Fallback(int glassesModels, int neckbandModels);

    int glassesCount() const { return static_cast<int>(glasses.size()); }
    int neckbandCount() const { return static_cast<int>(neckbands.size()); }
};
