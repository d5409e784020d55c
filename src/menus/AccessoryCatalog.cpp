/*
 * Turns the accessory file into two checked lists and serves them from a cache. Current calls Load
 * on first use; Load and Parse both go through Read, which checks each list with ReadList. Parse
 * hands a fault back to its caller, while Load logs it and falls back to the built-in lists, so
 * Current has a catalog either way.
 */
#include "menus/AccessoryCatalog.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "platform/store/JsonInput.h"
#include "platform/store/JsonReader.h"
#include "scenes/art/AccessoryModels.h"

namespace {

using nlohmann::json;

constexpr eng::JsonLimits kLimits{64 * 1024, 6};

bool ReadList(eng::JsonReader& r, const json& doc, const char* key, size_t models,
              std::vector<AccessoryEntry>* out) {
    // The model count is passed as both limits, so the length must match exactly: with four
    // models, three or five entries are a fault.
    const json* list = r.Array(doc, "", key, true, models, models);
    if (!list) return false;
    // The reads of name and unlock are not checked one by one; a fault in them shows in r.ok(),
    // which ends the loop here and decides the final result.
    for (size_t i = 0; i < list->size() && r.ok(); ++i) {
        const json& e = (*list)[i];
        std::string path = eng::JsonReader::At(key, i);
        if (!e.is_object()) return r.Fail(path, "an object", &e);
        if (!r.Known(e, path, {"name", "unlock"})) return false;
        AccessoryEntry entry;
        std::string unlock;
        r.String(e, path, "name", &entry.name, true, 24);
        r.OneOf(e, path, "unlock", &unlock, {"coins", "video"});
        entry.byVideo = unlock == "video";
        out->push_back(std::move(entry));
    }
    return r.ok();
}

// An empty optional means not loaded yet, which differs from a loaded catalog with empty lists.
struct CatalogCache {
    std::optional<AccessoryCatalog> catalog;
};

// The whole document; the first fault ends the read.
std::optional<std::string> Read(const json& doc, std::string_view file, int glassesModels,
                                int neckbandModels, AccessoryCatalog* out) {
    // Builds the catalog in a local and moves it out only after both lists pass, so on a fault the
    // caller's object keeps its old content. The neckbands are read only if the glasses were
    // accepted.
    eng::JsonReader r(file);
    AccessoryCatalog c;
    if (!doc.is_object())
        r.Fail("", "an object", &doc);
    else if (r.Known(doc, "", {"glasses", "neckbands"}) &&
             ReadList(r, doc, "glasses", static_cast<size_t>(glassesModels), &c.glasses))
        ReadList(r, doc, "neckbands", static_cast<size_t>(neckbandModels), &c.neckbands);
    if (!r.ok()) return r.error();
    c.fromFile = true;
    *out = std::move(c);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AccessoryCatalog::Parse(std::string_view text, std::string_view file,
                                                   int glassesModels, int neckbandModels,
                                                   AccessoryCatalog* out) {
    std::string error;
    std::optional<json> doc = eng::ParseJson(text, kLimits, &error);
    // The file name is added here because ParseJson is not given it; for later faults, the reader
    // in Read already has it.
    if (!doc) return std::string(file) + ": " + error;
    return Read(*doc, file, glassesModels, neckbandModels, out);
}

// Every other item by video, so both unlock paths exist.
AccessoryCatalog AccessoryCatalog::Fallback(int glassesModels, int neckbandModels) {
    // The two lists alternate in opposite order: Glasses 1 is for coins and Glasses 2 by video,
    // while Neckband 1 is by video and Neckband 2 for coins. fromFile stays false.
    AccessoryCatalog c;
    for (int i = 1; i <= glassesModels; ++i)
        c.glasses.push_back({"Glasses " + std::to_string(i), i % 2 == 0});
    for (int i = 1; i <= neckbandModels; ++i)
        c.neckbands.push_back({"Neckband " + std::to_string(i), i % 2 == 1});
    return c;
}

// A file that cannot be read and one with wrong content end the same way: one error line, then the
// fallback.
AccessoryCatalog AccessoryCatalog::Load(const std::filesystem::path& dir, int glassesModels,
                                        int neckbandModels) {
    std::filesystem::path file = dir / kFile;
    std::string error;
    AccessoryCatalog c;
    std::optional<std::string> err;
    if (std::optional<json> doc = eng::ReadJsonFile(file, kLimits, &error))
        err = Read(*doc, file.string(), glassesModels, neckbandModels, &c);
    else
        err = error;
    if (!err) return c;
    spdlog::error("{}; using the built-in accessories", *err);
    return Fallback(glassesModels, neckbandModels);
}

// The fallback is cached like a good file, so a corrected file is not picked up until the
// application has a new cache. The model counts come from the art library.
const AccessoryCatalog& AccessoryCatalog::Current() {
    auto& cache = eng::Application::Current().Global<CatalogCache>();
    if (!cache.catalog)
        cache.catalog =
            Load(LevelContent::Directory(), accessorymodels::kGlasses, accessorymodels::kNeckbands);
    return *cache.catalog;
}
