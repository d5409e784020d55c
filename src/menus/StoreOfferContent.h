#pragma once
// The coin store's offer rows, read from data/store_offers.json:
//   {"offers": [1..8 x {"videos" (1..20: rewarded videos that fill the row),
//                       "coins" (1..100000: paid when it is full)}]}
// Row i (from 0) counts its videos under "GetWatchVideo" + (i + 1). A bad file is logged with
// the file and key, and the built-in rows are used.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StoreOfferContent {
    struct Offer {
        int videos = 1;
        int coins = 0;
    };
    std::vector<Offer> offers;
    bool fromFile = false;

    static constexpr const char* kFile = "store_offers.json";
    static constexpr int kMaxOffers = 8;

    /// The offers of the content directory, loaded once per application.
    static const StoreOfferContent& Current();
    static StoreOfferContent Load(const std::filesystem::path& dir);
    /// Parses the file's text; on a fault returns "file: key: expected ..., got ...".
    static std::optional<std::string> Parse(std::string_view text, std::string_view file,
                                            StoreOfferContent* out);
    static StoreOfferContent Fallback();
};
