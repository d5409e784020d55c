#include "gameplay/LevelContent.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/Application.h"

#ifndef CROC_SOURCE_DATA_DIR
#define CROC_SOURCE_DATA_DIR "data"
#endif

using nlohmann::json;

namespace {

constexpr size_t kMaxFileBytes = 1 << 20;  // content files are a few tens of kilobytes

const std::set<std::string> kPeople = {"person",  "fisherman",  "poacher", "villager", "hunter",
                                       "shopper", "dockworker", "police",  "swimmer",  "zookeeper"};
const std::set<std::string> kAnimals = {"deer",    "goat",  "sheep", "wolf",      "dog",
                                        "gorilla", "hyena", "zebra", "crocodile", "rabbit",
                                        "chicken", "duck",  "fish"};
// Placed but not counted: besides people and animals, food, pets and things to wreck.
const std::set<std::string> kPlacedExtras = {
    "healing_rabbit", "healing_chicken", "pet_dog", "wild_goat", "boat", "coin", "lootbox_coin"};
const std::map<std::string, int> kPropValues = {{"small", 50}, {"medium", 100}, {"large", 200}};
const std::set<std::string> kHideGroups = {"Targets", "Checkpoints", "Markers"};
const std::set<std::string> kReachedBy = {"checkpoint", "eating", "points", "zone"};

// Reads typed values out of a JSON document, remembering the first fault as
// "file: key: expected ..., got ...".
class Reader {
  public:
    explicit Reader(std::string_view file) : file_(file) {}
    bool ok() const { return !error_; }
    const std::optional<std::string>& error() const { return error_; }

    bool Fail(const std::string& path, const std::string& expected, const json* got) {
        if (!error_) {
            std::string what = got ? Shorten(got->dump()) : "nothing";
            error_ = file_ + ": " + path + ": expected " + expected + ", got " + what;
        }
        return false;
    }

    /// Fails on a key of `obj` that is not in `known` (a typo would silently drop a value).
    bool Known(const json& obj, const std::string& path, const std::set<std::string>& known) {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!known.count(it.key()))
                return Fail(Join(path, it.key().c_str()),
                            "no such key; known keys are " + List(known), &it.value());
        return true;
    }

    /// The member `key` of `obj`; a missing required member is a fault.
    const json* Member(const json& obj, const std::string& path, const char* key, bool required) {
        if (!ok()) return nullptr;
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(Join(path, key), "a value (the key is required)", nullptr);
            return nullptr;
        }
        return &*it;
    }

    bool Number(const json& obj, const std::string& path, const char* key, float* out, float min,
                float max, bool required = true) {
        const json* v = Member(obj, path, key, required);
        if (!v) return ok();
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < min ||
            v->get<double>() > max)
            return Fail(Join(path, key), Range("a number", min, max), v);
        *out = v->get<float>();
        return true;
    }

    bool Int(const json& obj, const std::string& path, const char* key, int* out, int min, int max,
             bool required = true) {
        const json* v = Member(obj, path, key, required);
        if (!v) return ok();
        if (!v->is_number_integer() || v->get<int64_t>() < min || v->get<int64_t>() > max)
            return Fail(Join(path, key), Range("an integer", min, max), v);
        *out = v->get<int>();
        return true;
    }

    bool String(const json& obj, const std::string& path, const char* key, std::string* out,
                bool required = true) {
        const json* v = Member(obj, path, key, required);
        if (!v) return ok();
        if (!v->is_string()) return Fail(Join(path, key), "a string", v);
        *out = v->get<std::string>();
        return true;
    }

    bool Bool(const json& obj, const std::string& path, const char* key, bool* out) {
        const json* v = Member(obj, path, key, false);
        if (!v) return ok();
        if (!v->is_boolean()) return Fail(Join(path, key), "true or false", v);
        *out = v->get<bool>();
        return true;
    }

    bool OneOf(const json& obj, const std::string& path, const char* key, std::string* out,
               const std::set<std::string>& allowed, bool required = true) {
        std::string s;
        const json* v = Member(obj, path, key, required);
        if (!v) return ok();
        if (!v->is_string() || !allowed.count(v->get<std::string>()))
            return Fail(Join(path, key), "one of " + List(allowed), v);
        *out = v->get<std::string>();
        return true;
    }

    bool Vec3(const json& obj, const std::string& path, const char* key, eng::Vec3* out,
              bool required = true) {
        const json* v = Member(obj, path, key, required);
        if (!v) return ok();
        if (!v->is_array() || v->size() != 3) return Fail(Join(path, key), "[x, y, z]", v);
        float c[3];
        for (size_t i = 0; i < 3; ++i) {
            const json& e = (*v)[i];
            if (!e.is_number() || !std::isfinite(e.get<double>()))
                return Fail(Join(path, key), "[x, y, z] of finite numbers", v);
            c[i] = e.get<float>();
        }
        *out = {c[0], c[1], c[2]};
        return true;
    }

    /// The array `key` (an empty one when optional and missing).
    const json* Array(const json& obj, const std::string& path, const char* key, bool required,
                      size_t minSize = 0) {
        const json* v = Member(obj, path, key, required);
        if (!v) return nullptr;
        if (!v->is_array() || v->size() < minSize) {
            Fail(Join(path, key),
                 minSize ? "an array of at least " + std::to_string(minSize) + " entries"
                         : std::string("an array"),
                 v);
            return nullptr;
        }
        return v;
    }

    const json* Object(const json& obj, const std::string& path, const char* key, bool required) {
        const json* v = Member(obj, path, key, required);
        if (!v) return nullptr;
        if (!v->is_object()) {
            Fail(Join(path, key), "an object", v);
            return nullptr;
        }
        return v;
    }

    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string At(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

  private:
    static std::string Shorten(std::string s) {
        return s.size() > 60 ? s.substr(0, 57) + "..." : s;
    }
    static std::string Range(const char* what, double min, double max) {
        std::ostringstream o;
        o << what << " from " << min << " to " << max;
        return o.str();
    }
    static std::string List(const std::set<std::string>& s) {
        std::string out;
        for (const auto& e : s) out += (out.empty() ? "\"" : ", \"") + e + "\"";
        return out;
    }

    std::string file_;
    std::optional<std::string> error_;
};

std::optional<json> ParseDocument(std::string_view text, Reader& r) {
    if (text.size() > kMaxFileBytes) {
        r.Fail("(file)", "at most " + std::to_string(kMaxFileBytes) + " bytes", nullptr);
        return std::nullopt;
    }
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        r.Fail("(file)", "valid JSON", nullptr);
        return std::nullopt;
    }
    if (!doc.is_object()) {
        r.Fail("(file)", "an object at the top", &doc);
        return std::nullopt;
    }
    return doc;
}

bool ReadSpawn(Reader& r, const json& obj, const std::string& path, SpawnSpec* out) {
    if (!obj.is_object()) return r.Fail(path, "an object", &obj);
    if (!r.Known(obj, path, {"position", "yaw"})) return false;
    if (!r.Vec3(obj, path, "position", &out->position)) return false;
    return r.Number(obj, path, "yaw", &out->yaw, -360, 360, false);
}

// Creatures of `key`, each of a kind in `kinds` (described by `what` in errors).
bool ReadCreatures(Reader& r, const json& obj, const std::string& path, const char* key,
                   bool required, const std::set<std::string>& kinds, const std::string& what,
                   std::vector<TargetSpec>* out) {
    const json* list = r.Array(obj, path, key, required, required ? 1 : 0);
    if (!list) return r.ok();
    for (size_t i = 0; i < list->size(); ++i) {
        std::string p = Reader::At(Reader::Join(path, key), i);
        const json& t = (*list)[i];
        TargetSpec def;
        if (!t.is_object()) return r.Fail(p, "an object", &t);
        if (!r.Known(t, p, {"kind", "position"}) || !r.String(t, p, "kind", &def.kind))
            return false;
        if (!kinds.count(def.kind)) return r.Fail(Reader::Join(p, "kind"), what, &t["kind"]);
        if (!r.Vec3(t, p, "position", &def.position)) return false;
        out->push_back(std::move(def));
    }
    return true;
}

bool ReadTargets(Reader& r, const json& obj, const std::string& path, LevelType type,
                 ObjectiveSpec* out) {
    bool human = type == LevelType::Human;
    return ReadCreatures(
        r, obj, path, "targets", true, human ? kPeople : kAnimals,
        human ? "a kind of person on a Human level" : "a kind of animal on an Animal level",
        &out->targets);
}

bool ReadReached(Reader& r, const json& obj, const std::string& path, ObjectiveSpec* out) {
    if (!r.OneOf(obj, path, "reachedBy", &out->reachedBy, kReachedBy)) return false;
    if (out->reachedBy != "checkpoint") return true;
    const json* cp = r.Object(obj, path, "checkpoint", true);
    if (!cp) return false;
    CheckpointSpec def;
    std::string p = Reader::Join(path, "checkpoint");
    if (!r.Known(*cp, p, {"position", "radius"})) return false;
    if (!r.Vec3(*cp, p, "position", &def.position)) return false;
    if (!r.Number(*cp, p, "radius", &def.radius, 1, 30, false)) return false;
    out->checkpoint = def;
    return true;
}

bool ReadObjective(Reader& r, const json& obj, const std::string& path, LevelType type,
                   ObjectiveSpec* out) {
    if (!obj.is_object()) return r.Fail(path, "an object", &obj);
    if (!r.Known(obj, path, {"type", "label", "reachedBy", "checkpoint", "targets"})) return false;
    std::string t;
    if (!r.OneOf(obj, path, "type", &t, {"Secure", "Kill", "Rescue"})) return false;
    out->type = t == "Kill"     ? ObjectiveTypes::Kill
                : t == "Rescue" ? ObjectiveTypes::Rescue
                                : ObjectiveTypes::Secure;
    if (!r.String(obj, path, "label", &out->label, false)) return false;
    if (out->type != ObjectiveTypes::Kill) return ReadReached(r, obj, path, out);
    if (type == LevelType::Progress) {
        const json& got = obj["type"];
        return r.Fail(Reader::Join(path, "type"), "no Kill objective on a Progress level", &got);
    }
    return ReadTargets(r, obj, path, type, out);
}

bool ReadProps(Reader& r, const json& obj, const std::string& path, DestructionSpec* out) {
    const json* props = r.Array(obj, path, "props", true, 1);
    if (!props) return false;
    int total = 0;
    for (size_t i = 0; i < props->size(); ++i) {
        std::string p = Reader::At(Reader::Join(path, "props"), i);
        const json& e = (*props)[i];
        if (!e.is_object()) return r.Fail(p, "an object", &e);
        PropSpec prop;
        if (!r.OneOf(e, p, "size", &prop.size, {"small", "medium", "large"})) return false;
        if (!r.Vec3(e, p, "position", &prop.position)) return false;
        prop.value = kPropValues.at(prop.size);
        total += prop.value;
        out->props.push_back(prop);
    }
    if (total <= out->points) {
        json got = total;
        return r.Fail(Reader::Join(path, "props"),
                      "props worth more than the " + std::to_string(out->points) +
                          " points to reach (sum of 50 / 100 / 200 per size)",
                      &got);
    }
    return true;
}

bool ReadDestruction(Reader& r, const json& level, const std::string& path, int number,
                     DestructionSpec* out) {
    const json* d = r.Object(level, path, "destruction", number <= 10);
    if (!d) return r.ok();
    std::string p = Reader::Join(path, "destruction");
    if (!r.Known(*d, p, {"spawn", "points", "hide", "props"})) return false;
    out->present = true;
    const json* spawn = r.Object(*d, p, "spawn", true);
    if (!spawn || !ReadSpawn(r, *spawn, Reader::Join(p, "spawn"), &out->spawn)) return false;
    if (!r.Int(*d, p, "points", &out->points, 1, 100000)) return false;
    if (const json* hide = r.Array(*d, p, "hide", false)) {
        for (size_t i = 0; i < hide->size(); ++i) {
            const json& h = (*hide)[i];
            if (!h.is_string() || !kHideGroups.count(h.get<std::string>()))
                return r.Fail(Reader::At(Reader::Join(p, "hide"), i),
                              "\"Targets\", \"Checkpoints\" or \"Markers\"", &h);
            out->hide.push_back(h.get<std::string>());
        }
    }
    return r.ok() && ReadProps(r, *d, p, out);
}

bool ReadIntro(Reader& r, const json& level, const std::string& path, LevelSpec* out) {
    const json* intro = r.Object(level, path, "intro", false);
    if (!intro) return r.ok();
    std::string p = Reader::Join(path, "intro");
    if (!r.Known(*intro, p, {"delay", "disableThingDelay", "statementDelay", "camera"}))
        return false;
    return r.Number(*intro, p, "delay", &out->introDelay, 0, 30, false) &&
           r.Number(*intro, p, "disableThingDelay", &out->disableThingDelay, 0, 30, false) &&
           r.Number(*intro, p, "statementDelay", &out->statementDelay, 0, 30, false) &&
           r.Vec3(*intro, p, "camera", &out->introCamera, false);
}

bool ReadWorld(Reader& r, const json& level, const std::string& path, LevelSpec* out) {
    std::string world;
    if (!r.OneOf(level, path, "world", &world, {"jungle", "city"})) return false;
    out->city = world == "city";
    bool cityLevel = out->number >= 9 && out->number <= 15;
    if (out->city != cityLevel)
        return r.Fail(Reader::Join(path, "world"),
                      cityLevel ? "\"city\" (levels 9 to 15 play in the city)"
                                : "\"jungle\" (only levels 9 to 15 play in the city)",
                      &level["world"]);
    return true;
}

bool ReadLevel(Reader& r, const json& level, const std::string& path, int expectedNumber,
               LevelSpec* out) {
    if (!level.is_object()) return r.Fail(path, "an object", &level);
    if (!r.Known(level, path,
                 {"level", "name", "world", "levelType", "time", "statement", "hintSprite", "intro",
                  "autoAttach", "spawn", "objectives", "creatures", "destruction"}))
        return false;
    if (!r.Int(level, path, "level", &out->number, expectedNumber, expectedNumber)) return false;
    std::string type;
    if (!r.String(level, path, "name", &out->name) || !ReadWorld(r, level, path, out) ||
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
    if (!spawn || !ReadSpawn(r, *spawn, Reader::Join(path, "spawn"), &out->spawn)) return false;
    const json* objectives = r.Array(level, path, "objectives", true, 1);
    if (!objectives) return false;
    for (size_t i = 0; i < objectives->size(); ++i) {
        ObjectiveSpec o;
        if (!ReadObjective(r, (*objectives)[i], Reader::At(Reader::Join(path, "objectives"), i),
                           out->levelType, &o))
            return false;
        out->objectives.push_back(std::move(o));
    }
    std::set<std::string> anyKind = kPeople;
    anyKind.insert(kAnimals.begin(), kAnimals.end());
    anyKind.insert(kPlacedExtras.begin(), kPlacedExtras.end());
    if (!ReadCreatures(r, level, path, "creatures", false, anyKind,
                       "a kind of person, animal, food or prop", &out->creatures))
        return false;
    return ReadDestruction(r, level, path, out->number, &out->destruction);
}

bool ReadJungle(Reader& r, const json& worlds, JungleLayout* out) {
    const json* j = r.Object(worlds, "worlds", "jungle", false);
    if (!j) return r.ok();
    const std::string p = "worlds.jungle";
    if (!r.Number(*j, p, "size", &out->size, 100, 4000, false) ||
        !r.Number(*j, p, "riverWidth", &out->riverWidth, 2, 100, false) ||
        !r.Int(*j, p, "trees", &out->trees, 0, 20000, false) ||
        !r.Int(*j, p, "rocks", &out->rocks, 0, 20000, false))
        return false;
    if (const json* river = r.Array(*j, p, "river", false, 2)) {
        out->river.clear();
        for (size_t i = 0; i < river->size(); ++i) {
            const json& pt = (*river)[i];
            if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number())
                return r.Fail(Reader::At(p + ".river", i), "[x, z]", &pt);
            out->river.push_back({pt[0].get<float>(), pt[1].get<float>()});
        }
    }
    return r.ok();
}

bool ReadCity(Reader& r, const json& worlds, CityLayout* out) {
    const json* c = r.Object(worlds, "worlds", "city", false);
    if (!c) return r.ok();
    const std::string p = "worlds.city";
    return r.Number(*c, p, "size", &out->size, 100, 4000, false) &&
           r.Number(*c, p, "block", &out->block, 20, 400, false) &&
           r.Number(*c, p, "road", &out->road, 4, 60, false) &&
           r.Number(*c, p, "canalZ", &out->canalZ, -2000, 2000, false);
}

bool ReadFreeMode(Reader& r, const json& doc, LevelContent* out) {
    const json* f = r.Object(doc, "", "freeMode", false);
    if (!f) return r.ok();
    if (const json* spawns = r.Array(*f, "freeMode", "spawns", false, 1)) {
        out->freeModeSpawns.clear();
        for (size_t i = 0; i < spawns->size(); ++i) {
            SpawnSpec s;
            if (!ReadSpawn(r, (*spawns)[i], Reader::At("freeMode.spawns", i), &s)) return false;
            out->freeModeSpawns.push_back(s);
        }
    }
    if (const json* coins = r.Array(*f, "freeMode", "coins", false)) {
        out->freeModeCoins.clear();
        for (size_t i = 0; i < coins->size(); ++i) {
            json wrap = {{"position", (*coins)[i]}};
            eng::Vec3 pos;
            if (!r.Vec3(wrap, Reader::At("freeMode.coins", i), "position", &pos)) return false;
            out->freeModeCoins.push_back(pos);
        }
    }
    return r.ok();
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* text) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return file.string() + ": cannot be read (" + ec.message() + ")";
    if (size > kMaxFileBytes)
        return file.string() + ": expected at most " + std::to_string(kMaxFileBytes) + " bytes";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in && !in.eof()) return file.string() + ": cannot be read";
    *text = s.str();
    return std::nullopt;
}

struct ContentCache {
    std::filesystem::path dir;
    std::filesystem::path loadedFrom;
    std::optional<LevelContent> content;
};

SpawnSpec DefaultSpawn(int i) {
    return {{-120.0f + 60.0f * static_cast<float>(i), 0, -60}, 0};
}

}  // namespace

std::optional<std::string> LevelContent::ParseLevels(std::string_view text, std::string_view file,
                                                     LevelContent* out) {
    Reader r(file);
    std::optional<json> doc = ParseDocument(text, r);
    if (!doc) return r.error();
    const json* levels = r.Array(*doc, "", "levels", true);
    if (levels && levels->size() != kLevelCount) {
        json got = levels->size();
        r.Fail("levels", "exactly " + std::to_string(kLevelCount) + " levels", &got);
    }
    std::vector<LevelSpec> parsed;
    for (size_t i = 0; r.ok() && levels && i < levels->size(); ++i) {
        LevelSpec def;
        if (ReadLevel(r, (*levels)[i], Reader::At("levels", i), static_cast<int>(i) + 1, &def))
            parsed.push_back(std::move(def));
    }
    LevelContent layout;
    if (const json* worlds = r.Object(*doc, "", "worlds", false)) {
        ReadJungle(r, *worlds, &layout.jungle);
        ReadCity(r, *worlds, &layout.city);
    }
    ReadFreeMode(r, *doc, &layout);
    if (!r.ok()) return r.error();
    out->levels = std::move(parsed);
    out->jungle = layout.jungle;
    out->city = layout.city;
    if (!layout.freeModeSpawns.empty()) out->freeModeSpawns = layout.freeModeSpawns;
    out->freeModeCoins = layout.freeModeCoins;
    return std::nullopt;
}

std::optional<std::string> LevelContent::ParseRewards(std::string_view text, std::string_view file,
                                                      LevelContent* out) {
    Reader r(file);
    std::optional<json> doc = ParseDocument(text, r);
    if (!doc) return r.error();
    const json* rewards = r.Array(*doc, "", "levelRewards", true);
    if (!rewards) return r.error();
    if (rewards->size() != kLevelCount)
        return std::string(file) + ": levelRewards: expected exactly 20 entries, got " +
               std::to_string(rewards->size());
    std::vector<int> values;
    for (size_t i = 0; i < rewards->size(); ++i) {
        json wrap = {{"coins", (*rewards)[i]}};
        int v = 0;
        if (!r.Int(wrap, Reader::At("levelRewards", i), "coins", &v, 0, 1000000))
            return std::string(file) + ": " + Reader::At("levelRewards", i) +
                   ": expected an integer from 0 to 1000000, got " + (*rewards)[i].dump();
        values.push_back(v);
    }
    out->rewards = std::move(values);
    return std::nullopt;
}

std::vector<LevelSpec> LevelContent::FallbackLevels() {
    std::vector<LevelSpec> levels;
    for (int n = 1; n <= kLevelCount; ++n) {
        LevelSpec l;
        l.number = n;
        l.name = "Level " + std::to_string(n);
        l.city = n >= 9 && n <= 15;
        l.levelType = LevelType::Progress;
        l.time = 180;
        l.statement = "Reach The Checkpoint Before The Time Runs Out.";
        l.spawn = DefaultSpawn((n - 1) % 5);
        ObjectiveSpec o;
        o.label = "reach the checkpoint";
        o.reachedBy = "checkpoint";
        o.checkpoint = CheckpointSpec{l.spawn.position + eng::Vec3{0, 0, 30}, 4};
        l.objectives.push_back(o);
        if (n <= 10) {
            l.destruction.present = true;
            l.destruction.spawn = l.spawn;
            l.destruction.points = 500;
            l.destruction.hide = {"Checkpoints"};
            for (int k = 0; k < 8; ++k)
                l.destruction.props.push_back(
                    {"medium", 100,
                     l.spawn.position + eng::Vec3{-14.0f + 4.0f * static_cast<float>(k), 0, 12}});
        }
        levels.push_back(std::move(l));
    }
    return levels;
}

std::vector<int> LevelContent::FallbackRewards() {
    std::vector<int> r;
    for (int n = 1; n <= kLevelCount; ++n) r.push_back(200 + 50 * (n - 1));
    return r;
}

LevelContent LevelContent::Load(const std::filesystem::path& dir) {
    LevelContent c;
    c.freeModeSpawns = {DefaultSpawn(0), DefaultSpawn(2), DefaultSpawn(4)};
    std::string text;
    auto levelsFile = dir / kLevelsFile;
    std::optional<std::string> err = ReadFile(levelsFile, &text);
    if (!err) err = ParseLevels(text, levelsFile.string(), &c);
    c.levelsFromFile = !err;
    if (err) {
        spdlog::error("{}; playing the built-in fallback levels", *err);
        c.levels = FallbackLevels();
    }
    auto rewardsFile = dir / kRewardsFile;
    err = ReadFile(rewardsFile, &text);
    if (!err) err = ParseRewards(text, rewardsFile.string(), &c);
    c.rewardsFromFile = !err;
    if (err) {
        spdlog::error("{}; paying the built-in fallback rewards", *err);
        c.rewards = FallbackRewards();
    }
    return c;
}

std::filesystem::path LevelContent::Directory() {
    auto& cache = eng::Application::Current().Global<ContentCache>();
    return cache.dir.empty() ? std::filesystem::path(CROC_SOURCE_DATA_DIR) : cache.dir;
}

void LevelContent::SetDirectory(std::filesystem::path dir) {
    eng::Application::Current().Global<ContentCache>().dir = std::move(dir);
}

const LevelContent& LevelContent::Current() {
    auto& cache = eng::Application::Current().Global<ContentCache>();
    std::filesystem::path dir = Directory();
    if (!cache.content || cache.loadedFrom != dir) {
        cache.content = Load(dir);
        cache.loadedFrom = dir;
    }
    return *cache.content;
}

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
