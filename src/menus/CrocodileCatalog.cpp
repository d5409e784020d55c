#include "menus/CrocodileCatalog.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "scenes/art/CrocodileSkins.h"

using nlohmann::json;

namespace {

constexpr size_t kMaxFileBytes = 256 * 1024;
constexpr int kMaxDepth = 8;
constexpr int kMaxPrice = 10'000'000;
constexpr int kMaxVideos = 100;

std::string Excerpt(const json& v) {
    std::string s = v.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

int Depth(const json& v) {
    int deepest = 0;
    if (v.is_structured())
        for (const json& e : v) deepest = std::max(deepest, Depth(e));
    return v.is_structured() ? deepest + 1 : 0;
}

// Checks one crocodile entry; the first fault is returned as "key: expected ..., got ...".
class EntryReader {
  public:
    EntryReader(const json& entry, std::string path) : entry_(entry), path_(std::move(path)) {}

    std::optional<std::string> Read(int skinCount, CrocodileEntry* out) {
        if (!entry_.is_object()) return Expected(path_, "an object", &entry_);
        for (auto it = entry_.begin(); it != entry_.end(); ++it)
            if (it.key() != "name" && it.key() != "skin" && it.key() != "price" &&
                it.key() != "videos" && it.key() != "stats")
                return Expected(path_ + "." + it.key(),
                                "no such key; known keys are name, skin, price, videos, stats",
                                &it.value());
        const json* name = Find("name");
        if (!name || !name->is_string() || name->get<std::string>().empty())
            return Expected(path_ + ".name", "a non-empty string", name);
        out->name = name->get<std::string>();
        if (auto e = Int("skin", 0, skinCount - 1, &out->skin)) return e;
        if (auto e = Int("price", 0, kMaxPrice, &out->price)) return e;
        if (auto e = Int("videos", 0, kMaxVideos, &out->videosToUnlock)) return e;
        return Stats(&out->stats);
    }

  private:
    const json* Find(const char* key) const {
        auto it = entry_.find(key);
        return it == entry_.end() ? nullptr : &*it;
    }

    static std::optional<std::string> Expected(const std::string& path, const std::string& what,
                                               const json* got) {
        return path + ": expected " + what + ", got " + (got ? Excerpt(*got) : "nothing");
    }

    static bool IsIntIn(const json* v, int min, int max) {
        return v && v->is_number_integer() && v->get<int64_t>() >= min && v->get<int64_t>() <= max;
    }

    std::optional<std::string> Int(const char* key, int min, int max, int* out) const {
        const json* v = Find(key);
        if (!IsIntIn(v, min, max))
            return Expected(path_ + "." + key,
                            "an integer from " + std::to_string(min) + " to " + std::to_string(max),
                            v);
        *out = v->get<int>();
        return std::nullopt;
    }

    std::optional<std::string> Stats(Specification* out) const {
        const json* stats = Find("stats");
        std::string path = path_ + ".stats";
        if (!stats || !stats->is_object())
            return Expected(path, "an object of Speed, Bite, Armour, Swim", stats);
        if (stats->size() != Specification::kStatCount)
            return Expected(path, "exactly the keys Speed, Bite, Armour, Swim", stats);
        out->Values.clear();
        for (const char* stat : Specification::StatNames()) {
            auto it = stats->find(stat);
            const json* v = it == stats->end() ? nullptr : &*it;
            if (!IsIntIn(v, 0, 100))
                return Expected(path + "." + stat, "a percentage from 0 to 100", v);
            out->Values.push_back(v->get<int>());
        }
        return std::nullopt;
    }

    const json& entry_;
    std::string path_;
};

struct CatalogCache {
    std::optional<CrocodileCatalog> catalog;
};

}  // namespace

std::optional<std::string> CrocodileCatalog::Parse(std::string_view text, std::string_view file,
                                                   int skinCount, CrocodileCatalog* out) {
    std::string f(file);
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return f + ": not valid JSON";
    if (Depth(doc) > kMaxDepth) return f + ": nested deeper than " + std::to_string(kMaxDepth);
    if (!doc.is_object() || !doc.contains("crocodiles") || doc.size() != 1)
        return f + ": expected an object with the one key \"crocodiles\"";
    const json& list = doc["crocodiles"];
    if (!list.is_array() || list.size() < static_cast<size_t>(kMinCount))
        return f + ": crocodiles: expected a list of at least " + std::to_string(kMinCount) +
               " crocodiles, got " + Excerpt(list);
    CrocodileCatalog c;
    for (size_t i = 0; i < list.size(); ++i) {
        CrocodileEntry e;
        EntryReader reader(list[i], "crocodiles[" + std::to_string(i) + "]");
        if (auto err = reader.Read(skinCount, &e)) return f + ": " + *err;
        c.crocodiles.push_back(std::move(e));
    }
    c.fromFile = true;
    *out = std::move(c);
    return std::nullopt;
}

CrocodileCatalog CrocodileCatalog::Fallback(int skinCount) {
    CrocodileCatalog c;
    for (int i = 0; i < kMinCount; ++i) {
        CrocodileEntry e;
        e.name = "Crocodile " + std::to_string(i + 1);
        e.skin = skinCount > 0 ? i % skinCount : 0;
        e.price = 1000 * i;
        int v = 50 + 3 * i;
        e.stats.Values = {v, v, v, v};
        c.crocodiles.push_back(std::move(e));
    }
    return c;
}

CrocodileCatalog CrocodileCatalog::Load(const std::filesystem::path& dir, int skinCount) {
    std::filesystem::path file = dir / kFile;
    std::ifstream in(file, std::ios::binary);
    std::optional<std::string> err;
    CrocodileCatalog c;
    std::error_code ec;
    if (!in) {
        err = file.string() + ": cannot read the file";
    } else if (std::filesystem::file_size(file, ec) > kMaxFileBytes || ec) {
        err = file.string() + ": larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        std::stringstream text;
        text << in.rdbuf();
        err = Parse(text.str(), file.string(), skinCount, &c);
    }
    if (!err) return c;
    spdlog::error("{}; using the built-in crocodiles", *err);
    return Fallback(skinCount);
}

const CrocodileCatalog& CrocodileCatalog::Current() {
    auto& cache = eng::Application::Current().Global<CatalogCache>();
    if (!cache.catalog)
        cache.catalog = Load(LevelContent::Directory(), static_cast<int>(CrocodileSkins().size()));
    return *cache.catalog;
}

const CrocodileEntry& CrocodileCatalog::At(int number) const {
    return crocodiles[static_cast<size_t>(std::clamp(number, 0, count() - 1))];
}
