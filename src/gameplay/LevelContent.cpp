/*
 * Reads the level and reward JSON files into records, checks them against fixed limits, and uses
 * built-in content in place of a file that fails. Load passes each file's text to ParseLevels or
 * ParseRewards, which work down through the Read helpers. The helpers share one JsonReader that
 * holds the error, and they return false to stop the descent. Current keeps the result in a cache
 * owned by the application and loads again when the content directory changes.
 */
#include "gameplay/LevelContent.h"

#include <spdlog/spdlog.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "gameplay/CreatureKinds.h"
#include "gameplay/GameLevels.h"
#include "gameplay/LevelContent_Actors.h"
#include "platform/core/Application.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/JsonInput.h"
#include "platform/store/JsonReader.h"

#ifndef CROC_SOURCE_DATA_DIR
// Used when the build does not define the macro; a relative path, so it depends on the working
// directory.
#define CROC_SOURCE_DATA_DIR "data"
#endif

using nlohmann::json;

namespace {

using eng::Region;
using Reader = eng::JsonReader;

// Content files are a few tens of kilobytes, and a few levels deep.
constexpr eng::JsonLimits kLimits{1 << 20, 16};
// What one level can hold: beyond these a level would not load in reasonable time or fit on
// the screen, so a larger count is a mistake in the file.
constexpr size_t kMaxObjectives = 10;
constexpr size_t kMaxTargets = 30;         // per kill objective
constexpr size_t kMaxCreatures = 60;       // placed besides the targets
constexpr size_t kMaxProps = 120;          // destruction props
constexpr size_t kMaxSpawns = 20;          // free-mode spawn points
constexpr size_t kMaxCoins = 400;          // free-mode coins
constexpr size_t kMaxTryAnimalZones = 10;  // free-mode skin-try zones
constexpr size_t kMaxRiverPoints = 200;
// The vertical extent of both worlds: the river bed to above the highest roof, metres.
constexpr float kLowest = -50;
constexpr float kHighest = 150;

// Points per prop size. ExplosionObjectType::PointsOf states the same numbers for play; change
// both together, or the check in ReadProps no longer tells whether a level's target can be
// reached.
const std::map<std::string, int> kPropValues = {{"small", 50}, {"medium", 100}, {"large", 200}};
const std::set<std::string> kHideGroups = {"Targets", "Checkpoints", "Markers"};
// "eating" and "points" need no checkpoint; ReadReached demands one for the others.
const std::set<std::string> kReachedBy = {"checkpoint", "finish", "parking",
                                          "zone",       "eating", "points"};

// The square map of a world of side `size`, centred on the origin.
Region WorldRegion(float size, const char* where) {
    // A world of 1000 m runs from -500 to 500 in x and z.
    float half = size / 2;
    return {{-half, kLowest, -half}, {half, kHighest, half}, where};
}

// An offset from a point (the intro camera from the spawn).
const Region kNearby{{-60, -60, -60}, {60, 60, 60}, "60 m of the spawn point"};

// Checks only the top of the document: valid JSON within the limits, an object, and no unknown
// top-level keys. An empty result means that r holds the error, which the callers return.
std::optional<json> ParseDocument(std::string_view text, Reader& r,
                                  const std::set<std::string>& topKeys) {
    std::string why;
    std::optional<json> doc = eng::ParseJson(text, kLimits, &why);
    if (!doc) {
        r.FailWith("(file)",
                   "valid JSON of at most " + std::to_string(kLimits.maxBytes) + " bytes and " +
                       std::to_string(kLimits.maxDepth) + " levels",
                   why);
        return std::nullopt;
    }
    if (!doc->is_object()) {
        r.Fail("(file)", "an object at the top", &*doc);
        return std::nullopt;
    }
    if (!r.Known(*doc, "", topKeys)) return std::nullopt;
    return doc;
}

// The position is required and must lie in `world`; the yaw may be left out, as the final false
// says.
bool ReadSpawn(Reader& r, const json& obj, const std::string& path, const Region& world,
               SpawnSpec* out) {
    if (!obj.is_object()) return r.Fail(path, "an object", &obj);
    if (!r.Known(obj, path, {"position", "yaw"})) return false;
    if (!r.Vec3(obj, path, "position", &out->position, world)) return false;
    return r.Number(obj, path, "yaw", &out->yaw, -360, 360, false);
}

// Creatures of `key`, each of a kind that `allowed` accepts (described by `what` in errors).
template <class Allowed>
bool ReadCreatures(Reader& r, const json& obj, const std::string& path, const char* key,
                   bool required, size_t maxCount, const Region& world, Allowed allowed,
                   const std::string& what, std::vector<TargetSpec>* out) {
    // A required list must hold at least one entry, while an optional one may be empty.
    const json* list = r.Array(obj, path, key, required, required ? 1 : 0, maxCount);
    // Null stands for two cases: an optional list that is absent, where r is still ok, or an error
    // that r has recorded.
    if (!list) return r.ok();
    for (size_t i = 0; i < list->size(); ++i) {
        std::string p = Reader::At(Reader::Join(path, key), i);
        const json& t = (*list)[i];
        TargetSpec def;
        if (!t.is_object()) return r.Fail(p, "an object", &t);
        if (!r.Known(t, p, {"kind", "position"}) || !r.String(t, p, "kind", &def.kind))
            return false;
        const creatures::Kind* kind = creatures::Find(def.kind);
        // Indexing a const JSON object needs the key to be there; the String read above has
        // already made sure of that.
        if (!kind || !allowed(*kind)) return r.Fail(Reader::Join(p, "kind"), what, &t["kind"]);
        if (!r.Vec3(t, p, "position", &def.position, world)) return false;
        out->push_back(std::move(def));
    }
    return true;
}

// The level type decides which kinds pass: on a Human level "villager" is accepted and "deer"
// refused, on an Animal level the reverse. Kinds counted as Extra pass on neither. Progress would
// be treated as Animal here, so ReadObjective turns it away before calling.
bool ReadTargets(Reader& r, const json& obj, const std::string& path, LevelType type,
                 const Region& world, ObjectiveSpec* out) {
    bool human = type == LevelType::Human;
    creatures::Counts counts = human ? creatures::Counts::Person : creatures::Counts::Animal;
    return ReadCreatures(
        r, obj, path, "targets", true, kMaxTargets, world,
        [counts](const creatures::Kind& k) { return k.counts == counts; },
        human ? "a kind of person on a Human level" : "a kind of animal on an Animal level",
        &out->targets);
}

bool ReadReached(Reader& r, const json& obj, const std::string& path, const Region& world,
                 ObjectiveSpec* out) {
    if (!r.OneOf(obj, path, "reachedBy", &out->reachedBy, kReachedBy)) return false;
    // These two have no place to reach, so the checkpoint stays unset and RouteLength skips the
    // objective.
    if (out->reachedBy == "eating" || out->reachedBy == "points") return true;
    const json* cp = r.Object(obj, path, "checkpoint", true);
    if (!cp) return false;
    CheckpointSpec def;
    std::string p = Reader::Join(path, "checkpoint");
    if (!r.Known(*cp, p, {"position", "radius"})) return false;
    if (!r.Vec3(*cp, p, "position", &def.position, world)) return false;
    if (!r.Number(*cp, p, "radius", &def.radius, 1, 30, false)) return false;
    out->checkpoint = def;
    return true;
}

// The type is read first because it chooses the rest: a Kill objective goes on to its targets, the
// other two types to how they are reached.
bool ReadObjective(Reader& r, const json& obj, const std::string& path, LevelType type,
                   const Region& world, ObjectiveSpec* out) {
    if (!obj.is_object()) return r.Fail(path, "an object", &obj);
    if (!r.Known(obj, path, {"type", "label", "reachedBy", "checkpoint", "targets"})) return false;
    std::string t;
    if (!r.OneOf(obj, path, "type", &t, {"Secure", "Kill", "Rescue"})) return false;
    out->type = t == "Kill"     ? ObjectiveTypes::Kill
                : t == "Rescue" ? ObjectiveTypes::Rescue
                                : ObjectiveTypes::Secure;
    if (!r.String(obj, path, "label", &out->label, false)) return false;
    if (out->type != ObjectiveTypes::Kill) return ReadReached(r, obj, path, world, out);
    // No deaths count on a Progress level, so a Kill objective there could not be completed.
    if (type == LevelType::Progress) {
        const json& got = obj["type"];
        return r.Fail(Reader::Join(path, "type"), "no Kill objective on a Progress level", &got);
    }
    return ReadTargets(r, obj, path, type, world, out);
}

// Reads the props and adds up their worth, which must exceed the points to reach; out->points
// therefore has to be filled before the call.
bool ReadProps(Reader& r, const json& obj, const std::string& path, const Region& world,
               DestructionSpec* out) {
    const json* props = r.Array(obj, path, "props", true, 1, kMaxProps);
    if (!props) return false;
    int total = 0;
    for (size_t i = 0; i < props->size(); ++i) {
        std::string p = Reader::At(Reader::Join(path, "props"), i);
        const json& e = (*props)[i];
        if (!e.is_object()) return r.Fail(p, "an object", &e);
        PropSpec prop;
        if (!r.Known(e, p, {"size", "position"}) ||
            !r.OneOf(e, p, "size", &prop.size, {"small", "medium", "large"}) ||
            !r.Vec3(e, p, "position", &prop.position, world))
            return false;
        // at() throws on an unknown key, but OneOf has just limited the size to the three keys of
        // the map.
        prop.value = kPropValues.at(prop.size);
        total += prop.value;
        out->props.push_back(prop);
    }
    // Equality is refused too: for a target of 500, five medium props (500) fail, while one more
    // small prop (550) passes.
    if (total <= out->points)
        return r.FailWith(Reader::Join(path, "props"),
                          "props worth more than the " + std::to_string(out->points) +
                              " points to reach (sum of 50 / 100 / 200 per size)",
                          std::to_string(total));
    return true;
}

// Levels with a destruction variant must have the block and the others must not.
bool ReadDestruction(Reader& r, const json& level, const std::string& path, int number,
                     const Region& world, DestructionSpec* out) {
    bool variant = gamelevels::HasDestruction(number);
    // On a level without a variant the block is looked up as optional, so that one found there can
    // be reported instead of passing unnoticed.
    const json* d = r.Object(level, path, "destruction", variant);
    if (!d) return r.ok();
    std::string p = Reader::Join(path, "destruction");
    if (!variant)
        return r.Fail(p,
                      "no destruction variant (destruction mode has levels 1 to " +
                          std::to_string(gamelevels::kDestructionLevels) + ")",
                      d);
    if (!r.Known(*d, p, {"spawn", "points", "hide", "props"})) return false;
    out->present = true;
    const json* spawn = r.Object(*d, p, "spawn", true);
    if (!spawn || !ReadSpawn(r, *spawn, Reader::Join(p, "spawn"), world, &out->spawn)) return false;
    if (!r.Int(*d, p, "points", &out->points, 1, 100000)) return false;
    // The upper bound is the number of known groups, so a list longer than that is an error even
    // if its names are valid.
    if (const json* hide = r.Array(*d, p, "hide", false, 0, kHideGroups.size())) {
        for (size_t i = 0; i < hide->size(); ++i) {
            const json& h = (*hide)[i];
            // The type test comes first because get<std::string>() throws on a value that is not a
            // string.
            if (!h.is_string() || !kHideGroups.count(h.get<std::string>()))
                return r.Fail(Reader::At(Reader::Join(p, "hide"), i),
                              "\"Targets\", \"Checkpoints\" or \"Markers\"", &h);
            out->hide.push_back(h.get<std::string>());
        }
    }
    // A bad "hide" list gives null just as an absent one does; r.ok() tells them apart. The props
    // come last because their sum is compared with the points read above.
    return r.ok() && ReadProps(r, *d, p, world, out);
}

// The block and each key in it are optional. Delays range from 0 to 30, and the camera is checked
// as an offset from the spawn, not as a place on the map.
bool ReadIntro(Reader& r, const json& level, const std::string& path, LevelSpec* out) {
    const json* intro = r.Object(level, path, "intro", false);
    if (!intro) return r.ok();
    std::string p = Reader::Join(path, "intro");
    if (!r.Known(*intro, p, {"delay", "disableThingDelay", "statementDelay", "camera"}))
        return false;
    return r.Number(*intro, p, "delay", &out->introDelay, 0, 30, false) &&
           r.Number(*intro, p, "disableThingDelay", &out->disableThingDelay, 0, 30, false) &&
           r.Number(*intro, p, "statementDelay", &out->statementDelay, 0, 30, false) &&
           r.Vec3(*intro, p, "camera", &out->introCamera, kNearby, false);
}

// The two maps a level can play on, from the file's world layout.
struct WorldBoxes {
    Region jungle, city;
    // The level number alone decides: 8 gives the jungle, 9 to 15 the city, 16 the jungle again.
    const Region& Of(int level) const { return gamelevels::IsCityLevel(level) ? city : jungle; }
};

// Reads one level in order of dependence: the number selects the world that bounds its positions,
// and the level type decides which targets its objectives accept. Both must therefore be known
// before the spawn, objectives and creatures are read.
bool ReadLevel(Reader& r, const json& level, const std::string& path, int expectedNumber,
               const WorldBoxes& worlds, LevelSpec* out) {
    if (!level.is_object()) return r.Fail(path, "an object", &level);
    if (!r.Known(level, path,
                 {"level", "name", "levelType", "time", "statement", "hintSprite", "intro",
                  "autoAttach", "spawn", "objectives", "creatures", "actors", "destruction"}))
        return false;
    // Equal bounds tie the number to the entry's place in the list: the third entry must say 3.
    if (!r.Int(level, path, "level", &out->number, expectedNumber, expectedNumber)) return false;
    out->city = gamelevels::IsCityLevel(out->number);
    const Region& world = worlds.Of(out->number);
    std::string type;
    if (!r.String(level, path, "name", &out->name) ||
        !r.OneOf(level, path, "levelType", &type, {"Human", "Animal", "Progress"}))
        return false;
    out->levelType = type == "Human"    ? LevelType::Human
                     : type == "Animal" ? LevelType::Animal
                                        : LevelType::Progress;
    if (!r.Number(level, path, "time", &out->time, 10, 3600) ||
        !r.String(level, path, "statement", &out->statement) ||
        !r.String(level, path, "hintSprite", &out->hintSprite, false) ||
        !r.Bool(level, path, "autoAttach", &out->autoAttach) || !ReadIntro(r, level, path, out))
        return false;
    const json* spawn = r.Object(level, path, "spawn", true);
    if (!spawn || !ReadSpawn(r, *spawn, Reader::Join(path, "spawn"), world, &out->spawn))
        return false;
    const json* objectives = r.Array(level, path, "objectives", true, 1, kMaxObjectives);
    if (!objectives) return false;
    for (size_t i = 0; i < objectives->size(); ++i) {
        ObjectiveSpec o;
        if (!ReadObjective(r, (*objectives)[i], Reader::At(Reader::Join(path, "objectives"), i),
                           out->levelType, world, &o))
            return false;
        out->objectives.push_back(std::move(o));
    }
    // Unlike targets, these may be of any kind in the table, whatever the level type, and the list
    // may be left out.
    if (!ReadCreatures(
            r, level, path, "creatures", false, kMaxCreatures, world,
            [](const creatures::Kind&) { return true; }, "a kind of person, animal, food or prop",
            &out->creatures))
        return false;
    if (!ReadLevelActors(r, level, path, world, &out->actors)) return false;
    // Needs the number read above, which decides whether a destruction block is required or
    // forbidden.
    return ReadDestruction(r, level, path, out->number, world, &out->destruction);
}

// The block is optional, and so is each key in it. The size is read ahead of the river because it
// sets the map that the river points must lie on.
bool ReadJungle(Reader& r, const json& worlds, JungleLayout* out) {
    const json* j = r.Object(worlds, "worlds", "jungle", false);
    if (!j) return r.ok();
    const std::string p = "worlds.jungle";
    if (!r.Known(*j, p, {"size", "river", "riverWidth", "trees", "rocks"}) ||
        !r.Number(*j, p, "size", &out->size, 100, 4000, false) ||
        !r.Number(*j, p, "riverWidth", &out->riverWidth, 2, 100, false) ||
        !r.Int(*j, p, "trees", &out->trees, 0, 20000, false) ||
        !r.Int(*j, p, "rocks", &out->rocks, 0, 20000, false))
        return false;
    const json* river = r.Array(*j, p, "river", false, 2, kMaxRiverPoints);
    if (!river) return r.ok();
    const Region map = WorldRegion(out->size, "the jungle");
    // Cleared only once the file is known to give a river, so that its points replace the earlier
    // course instead of extending it.
    out->river.clear();
    for (size_t i = 0; i < river->size(); ++i) {
        const json& pt = (*river)[i];
        std::string at = Reader::At(p + ".river", i);
        // A river point is [x, z]: read it as a position on the ground.
        if (!pt.is_array() || pt.size() != 2) return r.Fail(at, "[x, z]", &pt);
        eng::Vec3 v;
        // Puts 0 in as the height so that the common position check can be used: [10, 40] is read
        // as [10, 0, 40], and the height is dropped again when the point is stored.
        if (!r.Vec3Value(json::array({pt[0], 0, pt[1]}), at, &v, map)) return false;
        out->river.push_back({v.x, v.z});
    }
    return true;
}

bool ReadCity(Reader& r, const json& worlds, CityLayout* out) {
    const json* c = r.Object(worlds, "worlds", "city", false);
    if (!c) return r.ok();
    const std::string p = "worlds.city";
    // The && chain runs from left to right, so the canal is checked against the size just read:
    // with a size of 1000 it must lie between -500 and 500. Keep the size ahead of it.
    return r.Known(*c, p, {"size", "block", "road", "canalZ"}) &&
           r.Number(*c, p, "size", &out->size, 100, 4000, false) &&
           r.Number(*c, p, "block", &out->block, 20, 400, false) &&
           r.Number(*c, p, "road", &out->road, 4, 60, false) &&
           r.Number(*c, p, "canalZ", &out->canalZ, -out->size / 2, out->size / 2, false);
}

// A list of free-mode positions ("coins", "tryAnimal"), each on the jungle's map.
bool ReadFreeModePoints(Reader& r, const json& f, const char* key, size_t most,
                        const Region& jungle, std::vector<eng::Vec3>* out) {
    const json* points = r.Array(f, "freeMode", key, false, 0, most);
    // An absent list leaves `out` alone, while a list that is present replaces it, even when
    // empty.
    if (!points) return r.ok();
    out->clear();
    const std::string path = std::string("freeMode.") + key;
    for (size_t i = 0; i < points->size(); ++i) {
        eng::Vec3 pos;
        if (!r.Vec3Value((*points)[i], Reader::At(path, i), &pos, jungle)) return false;
        out->push_back(pos);
    }
    return true;
}

bool ReadFreeMode(Reader& r, const json& doc, const Region& jungle, LevelContent* out) {
    const json* f = r.Object(doc, "", "freeMode", false);
    if (!f) return r.ok();
    if (!r.Known(*f, "freeMode", {"spawns", "coins", "tryAnimal"})) return false;
    if (const json* spawns = r.Array(*f, "freeMode", "spawns", false, 1, kMaxSpawns)) {
        out->freeModeSpawns.clear();
        for (size_t i = 0; i < spawns->size(); ++i) {
            SpawnSpec s;
            if (!ReadSpawn(r, (*spawns)[i], Reader::At("freeMode.spawns", i), jungle, &s))
                return false;
            out->freeModeSpawns.push_back(s);
        }
    }
    // The closing r.ok() catches a faulty "spawns" list, which gives null above just as an absent
    // one does.
    return ReadFreeModePoints(r, *f, "coins", kMaxCoins, jungle, &out->freeModeCoins) &&
           ReadFreeModePoints(r, *f, "tryAnimal", kMaxTryAnimalZones, jungle,
                              &out->freeModeTryAnimalZones) &&
           r.ok();
}

// Returns the reason on failure and an empty optional on success, as ParseLevels and ParseRewards
// do, so Load can carry all of them in one variable.
std::optional<std::string> ReadContentFile(const std::filesystem::path& file, std::string* text) {
    std::string why;
    std::optional<std::string> content = eng::ReadFile(file, kLimits.maxBytes, &why);
    if (!content) return why;
    *text = std::move(*content);
    return std::nullopt;
}

// `dir` is the directory set by SetDirectory, empty when none is set; `loadedFrom` is where
// `content` was read, which Current compares to notice a change.
struct ContentCache {
    std::filesystem::path dir;
    std::filesystem::path loadedFrom;
    std::optional<LevelContent> content;
};

// Places lie 60 m apart along x at z = -60: index 0 gives x = -120, index 2 gives 0 and index 4
// gives 120.
SpawnSpec DefaultSpawn(int i) {
    return {{-120.0f + 60.0f * static_cast<float>(i), 0, -60}, 0};
}

}  // namespace

// Collects everything in locals and writes to `out` only after the whole document has passed, so a
// failure leaves `out` untouched. Load depends on this when it fills in the fallback levels.
std::optional<std::string> LevelContent::ParseLevels(std::string_view text, std::string_view file,
                                                     LevelContent* out) {
    Reader r(file);
    std::optional<json> doc = ParseDocument(text, r, {"levels", "worlds", "freeMode"});
    if (!doc) return r.error();
    // The worlds first: every position of a level must lie on its map.
    LevelContent layout;
    if (const json* worlds = r.Object(*doc, "", "worlds", false)) {
        // The results are not used here because the reader keeps the failure; the r.ok() tests
        // below stop the level loop and return the error.
        if (r.Known(*worlds, "worlds", {"jungle", "city"})) ReadJungle(r, *worlds, &layout.jungle);
        ReadCity(r, *worlds, &layout.city);
    }
    const WorldBoxes boxes{WorldRegion(layout.jungle.size, "the jungle"),
                           WorldRegion(layout.city.size, "the city")};
    const json* levels = r.Array(*doc, "", "levels", true);
    // A wrong count marks the reader as failed, so the loop below does not run at all.
    if (levels && levels->size() != gamelevels::kMissionLevels)
        r.FailWith("levels", "exactly " + std::to_string(gamelevels::kMissionLevels) + " levels",
                   std::to_string(levels->size()));
    std::vector<LevelSpec> parsed;
    // Stops at the first level that fails, because r.ok() is tested before each one.
    for (size_t i = 0; r.ok() && levels && i < levels->size(); ++i) {
        LevelSpec def;
        // The index counts from 0 and levels from 1, so entry 0 is expected to be level 1.
        if (ReadLevel(r, (*levels)[i], Reader::At("levels", i), static_cast<int>(i) + 1, boxes,
                      &def))
            parsed.push_back(std::move(def));
    }
    ReadFreeMode(r, *doc, boxes.jungle, &layout);
    if (!r.ok()) return r.error();
    out->levels = std::move(parsed);
    out->jungle = layout.jungle;
    out->city = layout.city;
    // An absent spawn list keeps the spawns that Load put in beforehand. Coins and try zones have
    // no such default and are taken over even when empty.
    if (!layout.freeModeSpawns.empty()) out->freeModeSpawns = layout.freeModeSpawns;
    out->freeModeCoins = layout.freeModeCoins;
    out->freeModeTryAnimalZones = layout.freeModeTryAnimalZones;
    return std::nullopt;
}

// Like ParseLevels, changes `out` only on success. The file must give exactly one reward per
// mission level.
std::optional<std::string> LevelContent::ParseRewards(std::string_view text, std::string_view file,
                                                      LevelContent* out) {
    Reader r(file);
    std::optional<json> doc = ParseDocument(text, r, {"levelRewards"});
    if (!doc) return r.error();
    const size_t count = gamelevels::kMissionLevels;
    const json* rewards = r.Array(*doc, "", "levelRewards", true, count, count);
    std::vector<int> values(count);
    // A bad value does not end the loop, but the r.ok() test after it then discards the whole
    // list.
    for (size_t i = 0; rewards && i < count; ++i)
        r.IntValue((*rewards)[i], Reader::At("levelRewards", i), &values[i], 0, 1000000);
    if (!r.ok()) return r.error();
    out->rewards = std::move(values);
    return std::nullopt;
}

// Builds a full set of simple levels without any file: each has one checkpoint, 30 m from the
// spawn along z with a radius of 4, and 180 s to reach it.
std::vector<LevelSpec> LevelContent::FallbackLevels() {
    std::vector<LevelSpec> levels;
    for (int n = 1; n <= gamelevels::kMissionLevels; ++n) {
        LevelSpec l;
        l.number = n;
        l.name = "Level " + std::to_string(n);
        l.city = gamelevels::IsCityLevel(n);
        l.levelType = LevelType::Progress;
        l.time = 180;
        l.statement = "Reach The Checkpoint Before The Time Runs Out.";
        // The five default places repeat: levels 1 and 6 start at x = -120, levels 5 and 10 at x =
        // 120.
        l.spawn = DefaultSpawn((n - 1) % 5);
        ObjectiveSpec o;
        o.label = "reach the checkpoint";
        o.reachedBy = "checkpoint";
        o.checkpoint = CheckpointSpec{l.spawn.position + eng::Vec3{0, 0, 30}, 4};
        l.objectives.push_back(o);
        if (gamelevels::HasDestruction(n)) {
            l.destruction.present = true;
            l.destruction.spawn = l.spawn;
            // The eight medium props below are worth 800 in all, which keeps the rule of ReadProps
            // that props exceed the target.
            l.destruction.points = 500;
            l.destruction.hide = {"Checkpoints"};
            // The props form a row 12 m from the spawn along z, with x offsets from -14 to 14 in
            // steps of 4.
            for (int k = 0; k < 8; ++k)
                l.destruction.props.push_back(
                    {"medium", 100,
                     l.spawn.position + eng::Vec3{-14.0f + 4.0f * static_cast<float>(k), 0, 12}});
        }
        levels.push_back(std::move(l));
    }
    return levels;
}

// Rises by 50 a level: level 1 pays 200, level 2 pays 250 and level 20 pays 200 + 50 * 19 = 1150.
std::vector<int> LevelContent::FallbackRewards() {
    std::vector<int> r;
    for (int n = 1; n <= gamelevels::kMissionLevels; ++n) r.push_back(200 + 50 * (n - 1));
    return r;
}

// Each file is judged on its own, so a faulty rewards file still leaves the levels from their file
// in use, and the other way round. An error is logged and recorded in the matching FromFile flag,
// not passed to the caller.
LevelContent LevelContent::Load(const std::filesystem::path& dir) {
    LevelContent c;
    // Must be set before parsing, because ParseLevels replaces these only if the file lists
    // spawns. They stand at x = -120, 0 and 120.
    c.freeModeSpawns = {DefaultSpawn(0), DefaultSpawn(2), DefaultSpawn(4)};
    std::string text;
    auto levelsFile = dir / kLevelsFile;
    std::optional<std::string> err = ReadContentFile(levelsFile, &text);
    // Skipped after a read error, so that the first failure is the one logged.
    if (!err) err = ParseLevels(text, levelsFile.string(), &c);
    c.levelsFromFile = !err;
    if (err) {
        spdlog::error("{}; playing the built-in fallback levels", *err);
        // Only the levels need filling in: the failed parse wrote nothing to `c`, so the world
        // layouts and the spawns above still hold their defaults.
        c.levels = FallbackLevels();
    }
    auto rewardsFile = dir / kRewardsFile;
    err = ReadContentFile(rewardsFile, &text);
    if (!err) err = ParseRewards(text, rewardsFile.string(), &c);
    c.rewardsFromFile = !err;
    if (err) {
        spdlog::error("{}; paying the built-in fallback rewards", *err);
        c.rewards = FallbackRewards();
    }
    return c;
}

// Derives the data directory from the place of the running program: /usr/bin/crocgame leads to
// /usr/share/crocgame/data. Returns an empty path when the link cannot be read or the levels file
// is not there.
std::filesystem::path LevelContent::InstalledDirectory() {
    std::error_code ec;
    // On Linux this link points to the running executable. With an error code passed in, a failure
    // is reported in `ec` instead of thrown.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // bin/crocgame beside share/crocgame/data, as the package installs them.
    std::filesystem::path dir = exe.parent_path().parent_path() / "share" / "crocgame" / "data";
    return std::filesystem::is_regular_file(dir / kLevelsFile, ec) ? dir : std::filesystem::path();
}

// Tries three places in order: the directory set by SetDirectory, the installed one, and last the
// path compiled in.
std::filesystem::path LevelContent::Directory() {
    auto& cache = eng::Application::Current().Global<ContentCache>();
    if (!cache.dir.empty()) return cache.dir;
    // Static, so the file system is searched once per process; the directory set by SetDirectory
    // is still looked at on every call.
    static const std::filesystem::path installed = InstalledDirectory();
    return installed.empty() ? std::filesystem::path(CROC_SOURCE_DATA_DIR) : installed;
}

// Only stores the path; the next call of Current sees the difference and loads. An empty path goes
// back to the automatic choice.
void LevelContent::SetDirectory(std::filesystem::path dir) {
    eng::Application::Current().Global<ContentCache>().dir = std::move(dir);
}

// Loads on first use and again after a change of directory, but does not notice edits to files in
// the same directory. The reference points into the cache, and a later load replaces what it
// refers to, so do not keep it, or pointers to its levels, across SetDirectory.
const LevelContent& LevelContent::Current() {
    auto& cache = eng::Application::Current().Global<ContentCache>();
    std::filesystem::path dir = Directory();
    if (!cache.content || cache.loadedFrom != dir) {
        cache.content = Load(dir);
        cache.loadedFrom = dir;
    }
    return *cache.content;
}

// Adds straight lines from the spawn through the checkpoints in objective order. An objective
// without a checkpoint adds nothing and leaves the starting point of the next leg unchanged. A
// fallback level, with its one checkpoint 30 m away, gives 30.
float LevelContent::RouteLength(const LevelSpec& level) {
    float length = 0;
    eng::Vec3 at = level.spawn.position;
    for (const ObjectiveSpec& o : level.objectives) {
        if (!o.checkpoint) continue;
        length += eng::Distance(at, o.checkpoint->position);
        at = o.checkpoint->position;
    }
    return length;
}
