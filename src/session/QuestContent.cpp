/*
 * Turns a JSON document into the quest list of the game, or falls back to a built-in list. Load
 * reads the file and Parse takes text; both hand the parsed document to FromDocument, which runs
 * the readers in a fixed order over one shared Check. The Check keeps the first fault, and each
 * later stage runs only while there is none. The result is built in a local object and handed over
 * only when every stage has passed, so a caller never receives a half-read list.
 */
#include "session/QuestContent.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/store/JsonInput.h"

using nlohmann::json;

namespace {

constexpr int kMaxCount = 1000;
constexpr int kMaxReward = 1000000;
constexpr int kMaxQuestNo = 100000;
// Known rejects keys outside these sets, so a key newly read below has to be added here too.
const std::set<std::string> kTopKeys = {"slots", "tutorialQuest", "quests", "spawnPoints"};
const std::set<std::string> kQuestKeys = {"questNo", "questAnimal", "enemyCount", "rewardAmount",
                                          "image",   "questInfo",   "spawnAnimal"};

// The first fault of a document, as "file: key: expected ..., got ...".
class Check {
  public:
    explicit Check(std::string_view file) : file_(file) {}
    bool ok() const { return !error_; }
    const std::optional<std::string>& error() const { return error_; }

    // Later faults don't replace the first one. The result is always false, so a reader can report
    // and leave in one return statement; a null got means the key is absent and prints as
    // "nothing".
    bool Fail(const std::string& key, const std::string& expected, const json* got) {
        if (!error_)
            error_ = file_ + ": " + key + ": expected " + expected + ", got " +
                     (got ? eng::JsonExcerpt(*got) : std::string("nothing"));
        return false;
    }

    // A misspelt optional key, such as one meant as spawnAnimal, would otherwise be ignored
    // without a word and leave the default in force.
    bool Known(const json& obj, const std::string& path, const std::set<std::string>& known) {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (!known.count(it.key()))
                return Fail(Join(path, it.key()), "no such key", &it.value());
        return true;
    }

    // Both bounds are inclusive, and out is written only on success. The comparison is made in 64
    // bits, because 4294967297 narrowed to int first could pass as 1. A number written as 5.0 is
    // refused, since JSON stores it as a float.
    bool Int(const json& obj, const std::string& path, const char* key, int min, int max,
             int* out) {
        auto it = obj.find(key);
        const json* v = it == obj.end() ? nullptr : &*it;
        if (!v || !v->is_number_integer() || v->get<int64_t>() < min || v->get<int64_t>() > max)
            return Fail(Join(path, key),
                        "an integer from " + std::to_string(min) + " to " + std::to_string(max), v);
        *out = v->get<int>();
        return true;
    }

    bool String(const json& obj, const std::string& path, const char* key, std::string* out) {
        auto it = obj.find(key);
        if (it == obj.end() || !it->is_string() || it->get<std::string>().empty())
            return Fail(Join(path, key), "a text", it == obj.end() ? nullptr : &*it);
        *out = it->get<std::string>();
        return true;
    }

    // A missing key, a value that isn't text and an unknown name all leave kind empty, so one
    // message listing the accepted names covers the three cases.
    bool Kind(const json& obj, const std::string& path, const char* key, QuestAnimal* out) {
        auto it = obj.find(key);
        std::optional<QuestAnimal> kind;
        if (it != obj.end() && it->is_string()) kind = QuestAnimalNamed(it->get<std::string>());
        if (!kind)
            return Fail(Join(path, key), "a prey kind (" + Kinds() + ")",
                        it == obj.end() ? nullptr : &*it);
        *out = *kind;
        return true;
    }

    // Top-level keys have an empty path and stand alone, as in "slots"; nested ones read like
    // "quests[2].questNo".
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string At(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

  private:
    static std::string Kinds() {
        std::string s;
        // The walk relies on the enum running from 0 to Zebra without gaps. A kind added after
        // Zebra would be missing from the message.
        for (int k = 0; k <= static_cast<int>(QuestAnimal::Zebra); ++k)
            s += (s.empty() ? "" : ", ") + std::string(InfoOf(static_cast<QuestAnimal>(k)).name);
        return s;
    }
    std::string file_;
    std::optional<std::string> error_;
};

// Fields are filled one by one, so after a failure q may be partly written and the caller has to
// drop it.
bool ReadQuest(Check& c, const json& v, const std::string& path, FreeModeQuest* q) {
    if (!v.is_object()) return c.Fail(path, "an object", &v);
    if (!c.Known(v, path, kQuestKeys)) return false;
    if (!c.Int(v, path, "questNo", 1, kMaxQuestNo, &q->questNo)) return false;
    if (!c.Kind(v, path, "questAnimal", &q->questAnimal)) return false;
    if (!c.Int(v, path, "enemyCount", 1, kMaxCount, &q->enemyCount)) return false;
    if (!c.Int(v, path, "rewardAmount", 0, kMaxReward, &q->rewardAmount)) return false;
    if (!c.String(v, path, "image", &q->image)) return false;
    if (!c.String(v, path, "questInfo", &q->questInfo)) return false;
    // The one optional key: when it is absent, the default of FreeModeQuest stays.
    if (auto it = v.find("spawnAnimal"); it != v.end()) {
        if (!it->is_boolean())
            return c.Fail(Check::Join(path, "spawnAnimal"), "true or false", &*it);
        q->spawnAnimal = it->get<bool>();
    }
    return true;
}

// The coordinates are collected in p first, so out changes only when all three are accepted.
bool ReadPoint(Check& c, const json& v, const std::string& path, eng::Vec3* out) {
    if (!v.is_array() || v.size() != 3) return c.Fail(path, "[x, y, z]", &v);
    float p[3];
    for (size_t i = 0; i < 3; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>()))
            return c.Fail(path, "[x, y, z] of finite numbers", &v);
        p[i] = v[i].get<float>();
    }
    *out = {p[0], p[1], p[2]};
    return true;
}

bool ReadSpawnPoints(Check& c, const json& doc, QuestContent* out) {
    auto it = doc.find("spawnPoints");
    // Leaving the section out is no fault in itself; CheckPlacements decides later whether a quest
    // needs it.
    if (it == doc.end()) return true;
    if (!it->is_object()) return c.Fail("spawnPoints", "an object of kinds", &*it);
    for (auto k = it->begin(); k != it->end(); ++k) {
        std::string path = Check::Join("spawnPoints", k.key());
        std::optional<QuestAnimal> kind = QuestAnimalNamed(k.key());
        // The order matters, as an unknown name leaves kind empty and it must not be dereferenced.
        // An empty placedKind text marks a kind that places nothing, so points for it are refused.
        if (!kind || !*InfoOf(*kind).placedKind)
            return c.Fail(path, "a kind that places creatures", &k.value());
        const QuestAnimalInfo& info = InfoOf(*kind);
        // Empty arrays are refused, so a kind present in spawnPoints has at least one point.
        // CheckPlacements relies on that when it only asks whether the kind is there.
        if (!k->is_array() || k->empty() || (!info.placedAtEveryPoint && k->size() != 1))
            return c.Fail(path,
                          info.placedAtEveryPoint ? "an array of points" : "one point in an array",
                          &k.value());
        for (size_t i = 0; i < k->size(); ++i) {
            eng::Vec3 p;
            if (!ReadPoint(c, (*k)[i], Check::At(path, i), &p)) return false;
            out->spawnPoints[*kind].push_back(p);
        }
    }
    return true;
}

bool ReadQuests(Check& c, const json& doc, QuestContent* out) {
    auto it = doc.find("quests");
    // Needs out->slots to be read already. With 3 slots, 3 quests are refused and 4 are enough.
    if (it == doc.end() || !it->is_array() || it->size() <= static_cast<size_t>(out->slots))
        return c.Fail("quests",
                      "an array of more quests than the " + std::to_string(out->slots) + " slots",
                      it == doc.end() ? nullptr : &*it);
    std::set<int> numbers;
    for (size_t i = 0; i < it->size(); ++i) {
        FreeModeQuest q;
        std::string path = Check::At("quests", i);
        if (!ReadQuest(c, (*it)[i], path, &q)) return false;
        // insert reports false when the number is already in the set. Reading questNo again for
        // the message is valid because ReadQuest has just proved the key exists.
        if (!numbers.insert(q.questNo).second)
            return c.Fail(Check::Join(path, "questNo"), "a number no other quest has",
                          &(*it)[i]["questNo"]);
        out->quests.push_back(q);
    }
    return true;
}

// Every quest that places its targets has somewhere to place them.
bool CheckPlacements(Check& c, const json& doc, const QuestContent& q) {
    for (size_t i = 0; i < q.quests.size(); ++i) {
        const FreeModeQuest& f = q.quests[i];
        // Points are demanded only if the quest spawns its animal and that kind is a placing one.
        // The index i also fits the document's array, because ReadQuests appends one quest per
        // entry in order.
        if (f.spawnAnimal && *InfoOf(f.questAnimal).placedKind &&
            !q.spawnPoints.count(f.questAnimal))
            return c.Fail(
                "spawnPoints." + std::string(InfoOf(f.questAnimal).name),
                "points for quest " + std::to_string(f.questNo) + ", which places its targets",
                &doc["quests"][i]);
    }
    return true;
}

// The image name is derived from the kind's name with "quest_" in front; spawnAnimal keeps its
// default.
FreeModeQuest Quest(int no, QuestAnimal kind, int count, int reward, const char* info) {
    FreeModeQuest q;
    q.questNo = no;
    q.questAnimal = kind;
    q.enemyCount = count;
    q.rewardAmount = reward;
    q.questInfo = info;
    q.image = std::string("quest_") + InfoOf(kind).name;
    return q;
}

}  // namespace

// An empty result means success; otherwise it holds the message, and out is left untouched.
std::optional<std::string> QuestContent::Parse(std::string_view text, std::string_view file,
                                               QuestContent* out) {
    std::string error;
    std::optional<json> doc = eng::ParseJson(text, eng::JsonLimits{}, &error);
    if (!doc) return std::string(file) + ": " + error;
    return FromDocument(*doc, file, out);
}

std::optional<std::string> QuestContent::FromDocument(const json& doc, std::string_view file,
                                                      QuestContent* out) {
    Check c(file);
    if (!doc.is_object()) {
        c.Fail("(file)", "an object at the top", &doc);
        return c.error();
    }
    QuestContent q;
    // slots comes before the quests because ReadQuests compares their number with it. The result
    // of ReadQuest can be ignored here, since a failure stays in c and stops the stages below.
    if (c.Known(doc, "", kTopKeys) && c.Int(doc, "", "slots", kMinSlots, kMaxSlots, &q.slots)) {
        auto t = doc.find("tutorialQuest");
        if (t == doc.end())
            c.Fail("tutorialQuest", "a quest", nullptr);
        else
            ReadQuest(c, *t, "tutorialQuest", &q.tutorialQuest);
    }
    if (c.ok()) ReadQuests(c, doc, &q);
    if (c.ok()) ReadSpawnPoints(c, doc, &q);
    if (c.ok()) CheckPlacements(c, doc, q);
    if (!c.ok()) return c.error();
    // Set only on this path, after all checks; Fallback doesn't touch it.
    q.fromFile = true;
    *out = std::move(q);
    return std::nullopt;
}

// This list doesn't pass through the checks above, so whoever edits it must keep the quest numbers
// distinct and the quests more numerous than the slots.
QuestContent QuestContent::Fallback() {
    QuestContent q;
    q.tutorialQuest = Quest(1000, QuestAnimal::Human, 1, 200, "Eat 1 Creature");
    q.quests = {Quest(1, QuestAnimal::Human, 2, 150, "Eat 2 Humans"),
                Quest(2, QuestAnimal::Chicken, 2, 150, "Eat 2 Hens"),
                Quest(3, QuestAnimal::Rabbit, 2, 150, "Eat 2 Rabbits"),
                Quest(4, QuestAnimal::Duck, 2, 150, "Eat 2 Ducks"),
                Quest(5, QuestAnimal::Fish, 2, 150, "Eat 2 Fish")};
    return q;
}

QuestContent QuestContent::Load(const std::filesystem::path& dir) {
    std::filesystem::path file = dir / kFile;
    std::string error;
    std::optional<json> doc = eng::ReadJsonFile(file, eng::JsonLimits{}, &error);
    QuestContent q;
    // A file that can't be read or parsed and a document that breaks a rule both end as one
    // message here, so the caller gets a playable list either way.
    std::optional<std::string> failure =
        doc ? FromDocument(*doc, file.string(), &q) : std::optional<std::string>(error);
    if (!failure) return q;
    spdlog::error("{}; playing the built-in quest list", *failure);
    return Fallback();
}
