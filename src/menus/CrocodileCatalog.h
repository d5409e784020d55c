#pragma once
// The crocodiles of the selection list, read from data/crocodiles.json and validated:
//   {"crocodiles": [{"name", "skin" (0..skins - 1), "price" (coins, >= 0), "videos" (0: not
//    unlocked by videos, else the number that unlocks it), "stats": {"Speed", "Bite",
//    "Armour", "Swim": percentages 0..100}}, ...]} with at least 14 entries.
// The list order is the crocodile number; crocodile 0 is always playable. A bad file is a
// clear log line naming the file and key, and the built-in list is used.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Specification.h"

struct CrocodileEntry {
    std::string name;
    int skin = 0;
    int price = 0;
    int videosToUnlock = 0;  ///< 0: bought with coins or tried only
    Specification stats;
};

struct CrocodileCatalog {
    std::vector<CrocodileEntry> crocodiles;
    bool fromFile = false;

    static constexpr const char* kFile = "crocodiles.json";
    static constexpr int kMinCount = 14;

    /// The catalog of the content directory, loaded once per application.
    static const CrocodileCatalog& Current();
    static CrocodileCatalog Load(const std::filesystem::path& dir, int skinCount);
    /// Parses the file's text; on a fault returns "file: key: expected ..., got ...".
    static std::optional<std::string> Parse(std::string_view text, std::string_view file,
                                            int skinCount, CrocodileCatalog* out);
    static CrocodileCatalog Fallback(int skinCount);

  private:
    static std::optional<std::string> Read(const nlohmann::json& doc, std::string_view file,
                                           int skinCount, CrocodileCatalog* out);

  public:
    int count() const { return static_cast<int>(crocodiles.size()); }
    /// The entry of crocodile `number`, clamped into the list.
    const CrocodileEntry& At(int number) const;
};
