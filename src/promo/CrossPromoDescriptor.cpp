/*
 * Turns JSON text into a descriptor in two layers: the document must parse within the limits and
 * be an object, then ParseItem judges each list entry alone. The helpers return nullopt to refuse
 * an entry, and parseResponse counts such refusals instead of failing. Kept items stay in list
 * order, but their positions close up over dropped ones.
 */
#include "promo/CrossPromoDescriptor.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"
#include "platform/store/JsonInput.h"

namespace {

constexpr eng::JsonLimits kDescriptorLimits{256 * 1024, 8};
constexpr size_t kMaxApps = 64;
constexpr size_t kMaxTitleChars = 200;

int ReadVersion(const nlohmann::json& doc) {
    auto it = doc.find("Version");
    if (it == doc.end() || !it->is_number_integer()) return 0;
    // Reading the wide type before the range test keeps a value such as 3000000000 from being
    // narrowed; it gives 0 instead.
    auto v = it->get<long long>();
    if (v < 0 || v > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(v);
}

// A string member: nullopt when present with another type (the entry is refused), "" when
// missing.
std::optional<std::string> Text(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<AppItem> ParseItem(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto title = Text(entry, "AppTitle"), icon = Text(entry, "IconUrl"), id = Text(entry, "Id");
    if (!title || !icon || !id || title->size() > kMaxTitleChars) return std::nullopt;
    // A missing Id arrives here as "" and fails IsStoreId, so an id is required, while title and
    // icon may be empty.
    if (!IsStoreId(*id) || (!icon->empty() && !eng::IsHttpUrl(*icon))) return std::nullopt;
    return AppItem{*title, *icon, *id};
}

}  // namespace

bool IsStoreId(std::string_view id) {
    if (id.empty() || id.size() > 200) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::optional<CrossPromoDescriptor> parseResponse(std::string_view json, int* dropped) {
    std::string error;
    auto doc = eng::ParseJson(json, kDescriptorLimits, &error);
    if (!doc || !doc->is_object()) return std::nullopt;
    CrossPromoDescriptor desc;
    desc.Version = ReadVersion(*doc);
    int refused = 0;
    if (auto list = doc->find(kAppsListKey); list != doc->end() && list->is_array()) {
        for (const auto& entry : *list) {
            // Once 64 items are kept, further entries are not parsed and count as refused: 70 good
            // entries give 64 items and 6 dropped.
            auto item = desc.Items.size() < kMaxApps ? ParseItem(entry) : std::nullopt;
            if (item)
                desc.Items.push_back(std::move(*item));
            else
                ++refused;
        }
    }
    desc.AppsCount = static_cast<int>(desc.Items.size());
    if (dropped) *dropped = refused;
    return desc;
}
