#pragma once
// What must hold after every soak session, killed or not: the profile opens and passes
// SQLite's integrity check and was not thrown away; coins never go negative and change only
// by events the analytics log records; no level opens without a recorded win or a paid
// unlock; no advert pays twice; objects, behaviours, routines and listeners left once a
// scene is gone come back to the same counts; the program did not crash or hang.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace soak {

/// The profile as a fresh start of the game would find it.
struct ProfileSnapshot {
    bool exists = false;
    std::string problem;  ///< empty when it opened and passed the integrity check
    std::map<std::string, std::string> values;
    long Int(const std::string& key, long def) const;
};

/// Opens `file` as the game does (read-write, so a left-over -wal is applied) and reads it.
ProfileSnapshot ReadProfile(const std::filesystem::path& file);

/// What one session left behind.
struct SessionRecord {
    std::vector<nlohmann::json> events;  ///< analytics lines written during the session
    std::string log;                     ///< the program's standard error
    bool killed = false;                 ///< by the soak
    bool hung = false;                   ///< ran past its time limit
    int exitCode = 0;                    ///< when it exited by itself
    int signal = 0;                      ///< when a signal ended it (besides the soak's kill)
};

/// Counts left after each scene was unloaded ("census" log lines), per scene name.
struct CensusBaseline {
    std::map<std::string, std::string> counts;
};

struct Verdict {
    long checks = 0;
    std::vector<std::string> violations;
    void Check(bool ok, const std::string& what) {
        ++checks;
        if (!ok) violations.push_back(what);
    }
};

/// Checks one session, `before` and `after` being the profile around it.
void CheckSession(const ProfileSnapshot& before, const ProfileSnapshot& after,
                  const SessionRecord& session, Verdict* verdict);

}  // namespace soak
