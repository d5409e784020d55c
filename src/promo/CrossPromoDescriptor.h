#pragma once
// The promotion descriptor: a small JSON document that lists the maker's other games.
//   {"Version": 4, "AppsList-Android": [{"AppTitle": "...", "IconUrl": "https://...", "Id":
//   "..."}]}
// It comes from a web server, so it is read tolerantly: unknown keys are ignored, a missing
// "Version" (or one that is not a whole number) reads as 0, a missing list as empty, and an
// entry with a wrong type, a store id that is not a package name, or an icon address that is
// not http(s) is dropped on its own without spoiling the others.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AppItem {
    std::string AppTitle;
    std::string IconUrl;  ///< "" when the entry gave none
    std::string Id;       ///< a store package id (see IsStoreId)
};

struct CrossPromoDescriptor {
    int AppsCount = 0;  ///< Items.size(); icon positions run 0 .. AppsCount - 1
    int Version = 0;
    std::vector<AppItem> Items;
};

/// The key of this platform's list.
inline constexpr const char* kAppsListKey = "AppsList-Android";

/// The descriptor in `json`, or nullopt when the text is not JSON (or too large or deep), or
/// not an object. *dropped (if given) counts the refused entries.
std::optional<CrossPromoDescriptor> parseResponse(std::string_view json, int* dropped = nullptr);

/// True for a store package id: letters, digits, dots and underscores only, not empty, at
/// most 200 characters. Checked before any store address is built from an id.
bool IsStoreId(std::string_view id);
