// crocsoak: plays many headless sessions of the game on one profile, across every mode, level,
// crocodile and menu, mixing the bot with stray player input, killing the game at random
// moments, and checks after every session and every kill what must always hold (see
// Invariants.h). It ends with one line:
//   crocsoak: sessions=N kills=K checks=C violations=V
// and exits 0 only when V is 0. The script, log and analytics of each failing session are kept
// under WORK/failures/ so that it can be played again.
//
//   crocsoak --game build/test/crocgame [--sessions 50] [--seed 1] [--kill-rate 0.35]
//            [--fresh-every 10] [--work DIR] [--time-limit 120]
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "Child.h"
#include "Invariants.h"
#include "SessionPlan.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path game;
    int sessions = 50;
    std::uint64_t seed = 1;
    double killRate = 0.35;
    int freshEvery = 10;  ///< a new profile every N sessions: first-run flows get played too
    fs::path work;
    double timeLimit = 120;  ///< wall seconds a session may take before it counts as hung
    bool verbose = false;
};

const char* kUsage =
    "usage: crocsoak --game PATH [--sessions N] [--seed S] [--kill-rate P] [--fresh-every N]\n"
    "                [--work DIR] [--time-limit SECONDS] [--verbose]\n";

// Strict numbers: a soak run with a mistyped count must not quietly play a different one.
template <class T>
bool ParseValue(const std::string& text, T* out) {
    std::istringstream in(text);
    T v{};
    if (!(in >> v) || !in.eof()) return false;
    *out = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options* o, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--verbose") {
            o->verbose = true;
            continue;
        }
        if (i + 1 >= argc) {
            *error = a + " needs a value";
            return false;
        }
        std::string v = argv[++i];
        bool ok = true;
        if (a == "--game")
            o->game = v;
        else if (a == "--work")
            o->work = v;
        else if (a == "--sessions")
            ok = ParseValue(v, &o->sessions) && o->sessions >= 0;
        else if (a == "--seed")
            ok = ParseValue(v, &o->seed);
        else if (a == "--kill-rate")
            ok = ParseValue(v, &o->killRate) && o->killRate >= 0 && o->killRate <= 1;
        else if (a == "--fresh-every")
            ok = ParseValue(v, &o->freshEvery) && o->freshEvery >= 1;
        else if (a == "--time-limit")
            ok = ParseValue(v, &o->timeLimit) && o->timeLimit > 0;
        else {
            *error = "unknown option '" + a + "'";
            return false;
        }
        if (!ok) {
            *error = fmt::format("{}: bad value '{}'", a, v);
            return false;
        }
    }
    if (o->game.empty()) {
        *error = "--game is required";
        return false;
    }
    return true;
}

// Adverts short enough for a soak, from networks that misbehave as real ones do: rewards
// reported twice or after the close, none at all, a close before the end.
std::string AdSettings(std::mt19937_64& rng) {
    static const char* kModes[] = {"none",      "duplicate_reward",     "reward_after_close",
                                   "no_reward", "close_without_reward", "background_mid_ad"};
    auto pick = [&] { return kModes[rng() % std::size(kModes)]; };
    auto format = [&](const char* name, double fill) {
        return fmt::format(R"("{}": {{"fillRate": {}, "latencyMs": 100, "misbehaviour": "{}"}})",
                           name, fill, pick());
    };
    return fmt::format(
        R"({{"adSimulator": {{"interstitialSeconds": 0.5, "rewardedSeconds": 1, "appOpenSeconds": 0.5,
  "mediation": [{{"name": "Soak Alpha", "formats": {{{}, {}, {}, "banner": {{"fillRate": 1}}}}}}],
  "fallback": {{"name": "Soak Fallback", "formats": {{{}, {}}}}}}}}})",
        format("interstitial", 0.8), format("rewarded", 0.8), format("appOpen", 0.5),
        format("interstitial", 1), format("rewarded", 1));
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string ReadFrom(const fs::path& file, std::uintmax_t offset) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(static_cast<std::streamoff>(offset));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code ec;
    std::uintmax_t n = fs::file_size(file, ec);
    return ec ? 0 : n;
}

std::vector<nlohmann::json> ParseEvents(const std::string& text) {
    std::vector<nlohmann::json> events;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_object()) events.push_back(std::move(e));
    }
    return events;
}

class Soak {
  public:
    explicit Soak(Options o) : o_(std::move(o)), rng_(o_.seed) {}

    int Run() {
        fs::create_directories(o_.work);
        for (int i = 0; i < o_.sessions; ++i) {
            if (i % o_.freshEvery == 0) FreshProfile();
            PlaySession(i + 1);
        }
        std::cout << fmt::format("crocsoak: sessions={} kills={} checks={} violations={}\n",
                                 o_.sessions, kills_, verdict_.checks, verdict_.violations.size());
        return verdict_.violations.empty() ? 0 : 1;
    }

  private:
    fs::path Data() const { return o_.work / "data"; }
    fs::path Profile() const { return Data() / "profile.db"; }
    fs::path Analytics() const { return Data() / "analytics.jsonl"; }

    void FreshProfile() {
        std::error_code ec;
        fs::remove_all(Data(), ec);
        fs::create_directories(Data());
    }

    // The selected crocodile is set as a tester would, through the profile tool.
    void SelectCrocodile(int crocodile) {
        soak::RunChild(o_.game,
                       {"--data-dir", Data().string(), "prefs", "set-int", "SELECTEDPlayer",
                        std::to_string(crocodile)},
                       o_.work / "prefs.log", -1, o_.timeLimit);
    }

    void PlaySession(int number) {
        soak::SessionPlan plan = soak::DrawSession(rng_, number, o_.killRate, kCrocodiles);
        SelectCrocodile(plan.crocodile);
        fs::path script = o_.work / "session.script", settings = o_.work / "settings.json",
                 log = o_.work / "session.log";
        WriteFile(script, plan.script);
        WriteFile(settings, AdSettings(rng_));
        std::vector<std::string> args = {"--headless",     "--data-dir",    Data().string(),
                                         "--script",       script.string(), "--settings",
                                         settings.string()};
        args.insert(args.end(), plan.args.begin(), plan.args.end());

        KeepProfileBefore();
        soak::ProfileSnapshot before = soak::ReadProfile(Profile());
        std::uintmax_t analyticsAt = SizeOf(Analytics());
        double expected = plan.gameSeconds * wallPerGameSecond_;
        soak::ChildResult child = soak::RunChild(
            o_.game, args, log, plan.kill ? plan.killFraction * expected : -1, o_.timeLimit);
        if (child.killed) ++kills_;
        if (!child.killed && !child.hung && child.wallSeconds > 0.2)
            wallPerGameSecond_ =
                0.8 * wallPerGameSecond_ + 0.2 * child.wallSeconds / plan.gameSeconds;

        soak::SessionRecord record;
        record.events = ParseEvents(ReadFrom(Analytics(), analyticsAt));
        record.log = ReadFrom(log, 0);
        record.killed = child.killed;
        record.hung = child.hung;
        record.exitCode = child.exitCode;
        record.signal = child.signal;
        size_t known = verdict_.violations.size();
        soak::CheckSession(before, soak::ReadProfile(Profile()), record, &verdict_);
        std::string outcome = child.killed   ? "killed"
                              : child.hung   ? "hung"
                              : child.signal ? fmt::format("signal {}", child.signal)
                                             : fmt::format("exit {}", child.exitCode);
        if (o_.verbose || verdict_.violations.size() > known)
            std::cout << fmt::format("session {}: {} ({}, {:.1f} s)\n", number, plan.summary,
                                     outcome, child.wallSeconds);
        if (verdict_.violations.size() > known) Keep(number, plan, args, known);
    }

    // The profile as the session found it, so that a failing session can be played again.
    void KeepProfileBefore() {
        std::error_code ec;
        fs::remove_all(o_.work / "before", ec);
        fs::create_directories(o_.work / "before");
        for (const char* f : {"profile.db", "profile.db-wal", "profile.db-shm"})
            if (fs::exists(Data() / f)) fs::copy_file(Data() / f, o_.work / "before" / f, ec);
    }

    void Keep(int number, const soak::SessionPlan& plan, const std::vector<std::string>& args,
              size_t firstNew) {
        fs::path dir = o_.work / "failures" / fmt::format("session-{}", number);
        fs::create_directories(dir);
        for (const char* f : {"session.script", "session.log", "settings.json"})
            fs::copy_file(o_.work / f, dir / f, fs::copy_options::overwrite_existing);
        fs::copy(o_.work / "before", dir / "data",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The command plays the session again on a copy of the profile it started from.
        std::string command =
            "cp -r " + (dir / "data").string() + " /tmp/crocsoak-replay && " + o_.game.string();
        for (size_t i = 0; i < args.size(); ++i) {
            std::string before = i > 0 ? args[i - 1] : "";
            if (before == "--data-dir")
                command += " /tmp/crocsoak-replay";
            else if (before == "--script" || before == "--settings")
                command += " " + (dir / fs::path(args[i]).filename()).string();
            else
                command += " " + args[i];
        }
        WriteFile(dir / "command", command + "\n");
        for (size_t i = firstNew; i < verdict_.violations.size(); ++i)
            std::cout << "  violation: " << verdict_.violations[i] << "\n";
        std::cout << "  kept in " << dir.string() << " (" << plan.summary << ")\n";
    }

    static constexpr int kCrocodiles = 14;
    Options o_;
    std::mt19937_64 rng_;
    soak::Verdict verdict_;
    int kills_ = 0;
    double wallPerGameSecond_ = 0.05;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, &o, &error)) {
        std::cerr << "crocsoak: " << error << "\n" << kUsage;
        return 2;
    }
    bool ownWork = o.work.empty();
    if (ownWork) {
        std::string tmpl = (fs::temp_directory_path() / "crocsoak-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            std::perror("crocsoak: mkdtemp");
            return 2;
        }
        o.work = tmpl;
    }
    // The game's log names the scenes it leaves behind, and plays without a sound device.
    setenv("ENG_CENSUS", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::path work = o.work;
    int code = Soak(std::move(o)).Run();
    // A folder of our own is removed after a clean run; after a failing one it holds what is
    // needed to play the failing sessions again.
    std::error_code ec;
    if (ownWork && code == 0) fs::remove_all(work, ec);
    if (code != 0) std::cout << "crocsoak: the failing sessions are in " << work.string() << "\n";
    return code;
}
