#include "Invariants.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <sstream>

namespace soak {

namespace {

// Keys and event names as the game writes them.
constexpr const char* kCoins = "COINSEARNED";
struct UnlockTrack {
    const char* key;
    const char* mode;  ///< as in the progression text "Mode <mode> Level <n>"
};
constexpr UnlockTrack kTracks[] = {{"UNLOCKLEVEL", "challange"},
                                   {"UNLOCKLEVELDESTRUCTION", "DestructionMode"}};
constexpr int kUnlockNextLevelCode = 9;  // reward::UnlockNextLevel

std::string Param(const nlohmann::json& e, const char* key) {
    auto p = e.find("params");
    if (p == e.end() || !p->is_object()) return {};
    auto v = p->find(key);
    return v != p->end() && v->is_string() ? v->get<std::string>() : std::string{};
}

bool IsDesign(const nlohmann::json& e, const char* name) {
    return e.value("type", "") == "design" && e.value("name", "") == name;
}

long ToLong(const std::string& s, long def) {
    try {
        size_t used = 0;
        long v = std::stol(s, &used);
        return used == s.size() ? v : def;
    } catch (const std::exception&) {
        return def;
    }
}

// Coins: every change is a "CoinsChanged" event written before the new balance is stored, so
// the events chain from the old balance to the new one; a killed session may have recorded a
// last change that it never stored.
void CheckCoins(const ProfileSnapshot& before, const ProfileSnapshot& after, const SessionRecord& s,
                Verdict* v) {
    long start = before.Int(kCoins, 0), end = after.Int(kCoins, 0);
    v->Check(end >= 0, fmt::format("coins negative: {}", end));
    long at = start, lastFrom = start;
    for (const nlohmann::json& e : s.events) {
        if (!IsDesign(e, "CoinsChanged")) continue;
        long from = ToLong(Param(e, "from"), -1), to = ToLong(Param(e, "to"), -1);
        v->Check(from == at, fmt::format("coins changed from {} to {} unrecorded", at, from));
        v->Check(to >= 0, fmt::format("coins set negative: {}", to));
        lastFrom = from;
        at = to;
    }
    bool unstoredLast = s.killed && end == lastFrom && at != start;
    v->Check(end == at || unstoredLast,
             fmt::format("coins are {} but the analytics log accounts for {}", end, at));
}

int CountProgression(const SessionRecord& s, const std::string& prefix) {
    return static_cast<int>(std::count_if(s.events.begin(), s.events.end(), [&](const auto& e) {
        return e.value("type", "") == "progression" && e.value("status", "") == "Complete" &&
               e.value("progression", "").starts_with(prefix);
    }));
}

int CountRewards(const SessionRecord& s, int code) {
    return static_cast<int>(std::count_if(s.events.begin(), s.events.end(), [&](const auto& e) {
        return IsDesign(e, "RewardPaid") && (code < 0 || ToLong(Param(e, "code"), -1) == code);
    }));
}

// A level opens by a win of its mode or by an unlock paid with a video; none ever closes.
void CheckUnlocks(const ProfileSnapshot& before, const ProfileSnapshot& after,
                  const SessionRecord& s, Verdict* v) {
    for (const UnlockTrack& t : kTracks) {
        long from = before.Int(t.key, 1), to = after.Int(t.key, 1);
        v->Check(to >= from, fmt::format("{} went back from {} to {}", t.key, from, to));
        int earned = CountProgression(s, fmt::format("Mode {} Level ", t.mode)) +
                     CountRewards(s, kUnlockNextLevelCode);
        v->Check(to - from <= earned,
                 fmt::format("{} rose from {} to {} with {} win(s) or paid unlock(s)", t.key, from,
                             to, earned));
    }
}

// Full-screen adverts the simulator put on screen; each pays at most once.
int CountPresented(const std::string& log) {
    int n = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.find("advert simulator: REWARDED from") != std::string::npos ||
            line.find("advert simulator: INTER from") != std::string::npos)
            ++n;
    return n;
}

void CheckRewards(const SessionRecord& s, Verdict* v) {
    int paid = CountRewards(s, -1), shown = CountPresented(s.log);
    v->Check(paid <= shown,
             fmt::format("{} reward(s) paid for {} advert(s) on screen", paid, shown));
}

// "objects=131 behaviours=27 ..." as numbers by name.
std::map<std::string, long> CensusCounts(const std::string& text) {
    std::map<std::string, long> counts;
    std::istringstream words(text);
    for (std::string w; words >> w;)
        if (size_t eq = w.find('='); eq != std::string::npos)
            counts[w.substr(0, eq)] = ToLong(w.substr(eq + 1), -1);
    return counts;
}

// What is left alive once a scene is gone must not grow: after every scene has been seen
// once (first visits create what lives across scenes), a scene may leave no more objects,
// behaviours, routines or listeners than it left the time before. Fewer is fine: the player
// may have switched something off that lives across scenes (the music, say).
void CheckCensus(const SessionRecord& s, Verdict* v) {
    std::map<std::string, std::vector<std::string>> byScene;
    std::istringstream lines(s.log);
    const std::string tag = "census after scene '";
    for (std::string line; std::getline(lines, line);) {
        size_t at = line.find(tag);
        if (at == std::string::npos) continue;
        size_t nameEnd = line.find("': ", at + tag.size());
        if (nameEnd == std::string::npos) continue;
        byScene[line.substr(at + tag.size(), nameEnd - at - tag.size())].push_back(
            line.substr(nameEnd + 3));
    }
    for (const auto& [scene, visits] : byScene)
        for (size_t i = 2; i < visits.size(); ++i) {
            std::map<std::string, long> now = CensusCounts(visits[i]),
                                        before = CensusCounts(visits[i - 1]);
            bool grew = false;
            for (const auto& [what, n] : now) grew |= n > before[what];
            v->Check(!grew, fmt::format("left after scene '{}' (visit {}): {}, the visit before: {}",
                                        scene, i + 1, visits[i], visits[i - 1]));
        }
}

void CheckProgram(const SessionRecord& s, Verdict* v) {
    v->Check(!s.hung, "the program hung (killed at its time limit)");
    v->Check(s.signal == 0, fmt::format("the program died of signal {}", s.signal));
    // 0: done, 1: the bot lost, 2: the bot ran out of time; anything else is a fault.
    v->Check(s.killed || s.hung || s.signal || (s.exitCode >= 0 && s.exitCode <= 2),
             fmt::format("the program exited with code {}", s.exitCode));
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                               "runtime error:", "damaged store file"})
        v->Check(s.log.find(report) == std::string::npos,
                 fmt::format("the log reports \"{}\"", report));
}

}  // namespace

long ProfileSnapshot::Int(const std::string& key, long def) const {
    auto it = values.find(key);
    return it == values.end() ? def : ToLong(it->second, def);
}

ProfileSnapshot ReadProfile(const std::filesystem::path& file) {
    ProfileSnapshot p;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return p;
    p.exists = true;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        p.problem = fmt::format("cannot open: {}", sqlite3_errmsg(db));
        sqlite3_close(db);
        return p;
    }
    auto rows = [&](const char* sql, auto onRow) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            p.problem = fmt::format("'{}': {}", sql, sqlite3_errmsg(db));
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) onRow(st);
        sqlite3_finalize(st);
    };
    auto text = [](sqlite3_stmt* st, int col) {
        const unsigned char* t = sqlite3_column_text(st, col);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string{};
    };
    std::string integrity;
    rows("PRAGMA integrity_check", [&](sqlite3_stmt* st) { integrity += text(st, 0); });
    if (p.problem.empty() && integrity != "ok") p.problem = "integrity check: " + integrity;
    // A profile the game never got to fill has no table yet.
    bool hasTable = false;
    rows("SELECT 1 FROM sqlite_master WHERE name = 'entries'",
         [&](sqlite3_stmt*) { hasTable = true; });
    if (hasTable)
        rows("SELECT key, value FROM entries",
             [&](sqlite3_stmt* st) { p.values[text(st, 0)] = text(st, 1); });
    sqlite3_close(db);
    return p;
}

void CheckSession(const ProfileSnapshot& before, const ProfileSnapshot& after,
                  const SessionRecord& session, Verdict* verdict) {
    verdict->Check(after.problem.empty(), "profile: " + after.problem);
    verdict->Check(!before.exists || after.exists, "profile: the file is gone");
    CheckCoins(before, after, session, verdict);
    CheckUnlocks(before, after, session, verdict);
    CheckRewards(session, verdict);
    CheckCensus(session, verdict);
    CheckProgram(session, verdict);
}

}  // namespace soak
