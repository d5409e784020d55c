/*
 * Turns the crocodile JSON into a validated catalog. Parse takes text and Load takes a directory,
 * and both pass the parsed document to Read, which fills a local catalog entry by entry and moves
 * it to the caller only if the reader holds no fault. Parse returns the fault message to its
 * caller, while Load logs it and returns the generated Fallback list. The number of skins comes in
 * as a parameter, because it bounds the skin index of each entry.
 */
#include "menus/CrocodileCatalog.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/store/JsonInput.h"
#include "platform/store/JsonReader.h"
#include "profile/ProfileKeys.h"

namespace {

using nlohmann::json;

constexpr eng::JsonLimits kLimits{256 * 1024, 8};
constexpr int kMaxPrice = 10'000'000;
constexpr int kMaxVideos = 100;
constexpr std::size_t kMaxCrocodiles = profile::kMaxCrocodiles;

// One entry of the list; false (with the reader's message) on the first fault.
bool ReadEntry(eng::JsonReader& r, const json& e, const std::string& path, int skinCount,
               CrocodileEntry* out) {
    if (!e.is_object()) return r.Fail(path, "an object", &e);
    if (!r.Known(e, path, {"name", "skin", "price", "videos", "stats"})) return false;
    r.String(e, path, "name", &out->name, true, 40);
    // An empty string gets past the length limit of 40, so it is refused here. The ok test comes
    // first: e is a const json, which must not be indexed with a missing key.
    if (r.ok() && out->name.empty())
        return r.Fail(eng::JsonReader::Join(path, "name"), "a name", &e["name"]);
    // The results of these reads are not tested one by one; the reader keeps the fault and the
    // final r.ok() reports it. With 14 skins the accepted skin range is 0..13.
    r.Int(e, path, "skin", &out->skin, 0, skinCount - 1);
    r.Int(e, path, "price", &out->price, 0, kMaxPrice);
    r.Int(e, path, "videos", &out->videosToUnlock, 0, kMaxVideos);
    const json* stats = r.Object(e, path, "stats", true);
    if (!stats) return false;
    std::string statsPath = eng::JsonReader::Join(path, "stats");
    const auto& names = Specification::StatNames();
    // The permitted keys and the keys read below come from the same StatNames list, so a new stat
    // name extends both.
    if (!r.Known(*stats, statsPath, {names.begin(), names.end()})) return false;
    // Sized before the loop because the loop hands out pointers to the elements; value i belongs
    // to names[i].
    out->stats.Values.assign(names.size(), 0);
    for (size_t i = 0; i < names.size(); ++i)
        r.Int(*stats, statsPath, names[i], &out->stats.Values[i], 0, 100);
    return r.ok();
}

}  // namespace

std::optional<std::string> CrocodileCatalog::Parse(std::string_view text, std::string_view file,
                                                   int skinCount, CrocodileCatalog* out) {
    std::string error;
    std::optional<json> doc = eng::ParseJson(text, kLimits, &error);
    if (!doc) return std::string(file) + ": " + error;
    return Read(*doc, file, skinCount, out);
}

std::optional<std::string> CrocodileCatalog::Read(const nlohmann::json& doc, std::string_view file,
                                                  int skinCount, CrocodileCatalog* out) {
    eng::JsonReader r(file);
    CrocodileCatalog c;
    if (!doc.is_object()) {
        r.Fail("", "an object", &doc);
    } else if (r.Known(doc, "", {"crocodiles"})) {
        if (const json* list = r.Array(doc, "", "crocodiles", true, kMinCount, kMaxCrocodiles)) {
            // The loop ends at the first fault, so the message returned is about the earliest bad
            // entry.
            for (size_t i = 0; i < list->size() && r.ok(); ++i) {
                CrocodileEntry e;
                if (ReadEntry(r, (*list)[i], eng::JsonReader::At("crocodiles", i), skinCount, &e))
                    c.crocodiles.push_back(std::move(e));
            }
        }
    }
    // Faults from every level above meet here, before *out is touched, so the caller's catalog
    // survives a bad document.
    if (!r.ok()) return r.error();
    c.fromFile = true;
    *out = std::move(c);
    return std::nullopt;
}

// Builds kMinCount entries by formula, leaving fromFile false. Index 0 is "Crocodile 1", costs 0
// and has stats of 50; index 13 costs 13000 and has stats of 89. Skins repeat when there are fewer
// than entries: index 5 with 4 skins gets skin 1. A count of 0 gives skin 0 and avoids the
// division by zero.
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
    std::string error;
    CrocodileCatalog c;
    // Collects either kind of fault, an unreadable or unparsable file or a document Read refuses,
    // so that one log line serves both.
    std::optional<std::string> err;
    if (std::optional<json> doc = eng::ReadJsonFile(file, kLimits, &error))
        err = Read(*doc, file.string(), skinCount, &c);
    else
        err = error;
    if (!err) return c;
    spdlog::error("{}; using the built-in crocodiles", *err);
    return Fallback(skinCount);
}

// With 14 entries, -1 gives entry 0 and 99 gives entry 13. The list must not be empty, since the
// clamp would then have an upper bound below its lower one; Read and Fallback both supply at least
// kMinCount entries.
const CrocodileEntry& CrocodileCatalog::At(int number) const {
    return crocodiles[static_cast<size_t>(std::clamp(number, 0, count() - 1))];
}
