#include "SessionPlan.h"

#include <fmt/format.h>

#include <array>

namespace soak {

namespace {

// Modes as the game stores them, and the levels each has.
struct ModeInfo {
    const char* name;
    int levels;
};
constexpr std::array<ModeInfo, 3> kModes = {
    {{"challange", 20}, {"DestructionMode", 10}, {"free", 1}}};
constexpr std::array<const char*, 2> kAxes = {"Horizontal", "Vertical"};
// Keys a player reaches on a keyboard or pad: move, bite, strike, abilities, pause.
constexpr std::array<const char*, 8> kKeys = {"space", "x", "z", "c", "escape", "w", "a", "d"};

double Uniform(std::mt19937_64& rng, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}
int Pick(std::mt19937_64& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}
bool Chance(std::mt19937_64& rng, double p) {
    return Uniform(rng, 0, 1) < p;
}

// One step of a player who taps around: mostly clicks, some steering and keys, pauses.
std::string RandomStep(std::mt19937_64& rng, bool* botStarted) {
    double r = Uniform(rng, 0, 1);
    if (r < 0.40) {
        // Most taps stay away from the quit buttons, so that sessions get far enough.
        return fmt::format("click-random {:.4f}{}", Uniform(rng, 0, 0.9999),
                           Chance(rng, 0.85) ? " Quit" : "");
    }
    if (r < 0.55) return fmt::format("hold {} {:.2f}", kAxes[Pick(rng, 2)], Uniform(rng, -1, 1));
    if (r < 0.62) return fmt::format("release {}", kAxes[Pick(rng, 2)]);
    if (r < 0.75) return fmt::format("press {}", kKeys[Pick(rng, static_cast<int>(kKeys.size()))]);
    if (r < 0.77 && !*botStarted) {
        *botStarted = true;
        return "autoplay";
    }
    if (r < 0.90) return fmt::format("wait {:.2f}", Uniform(rng, 0.1, 3));
    return fmt::format("wait-frames {}", Pick(rng, 30));
}

// Menu to free mode and back home, a few times: the scenes are loaded and unloaded again and
// again, so that what each leaves behind can be compared. Panels that only some runs see are
// closed when they are there.
std::string SceneTour(std::mt19937_64& rng) {
    std::string s;
    int rounds = 3 + Pick(rng, 3);
    for (int i = 0; i < rounds; ++i)
        s += fmt::format(
            "wait 2\nclick-if-shown AcceptPolicyButton\nclick-if-shown DailyCloseButton\n"
            "click-if-shown PlayButton\nclick-if-shown FreeModeButton\nwait {:.1f}\n"
            "click-if-shown PauseButton\nclick-if-shown HomeButton\nwait 1\n",
            Uniform(rng, 3, 8));
    return s;
}

}  // namespace

SessionPlan DrawSession(std::mt19937_64& rng, int number, double killRate, int crocodiles) {
    SessionPlan p;
    p.number = number;
    std::string how;
    bool botStarted = false;
    if (Chance(rng, 0.5)) {
        // Straight into a level with the bot; stray input on top now and then.
        const ModeInfo& m = kModes[Pick(rng, static_cast<int>(kModes.size()))];
        int level = 1 + Pick(rng, m.levels);
        p.args = {"--mode", m.name, "--autoplay"};
        if (m.levels > 1) {
            p.args.push_back("--level");
            p.args.push_back(std::to_string(level));
        }
        how = m.levels > 1 ? fmt::format("{} {}, bot", m.name, level)
                           : fmt::format("{}, bot", m.name);
        botStarted = true;
        p.gameSeconds = Uniform(rng, 20, 90);
    } else if (Chance(rng, 0.5)) {
        how = "menus";
        p.gameSeconds = Uniform(rng, 10, 60);
    } else {
        how = "scene tour";
        p.gameSeconds = 120;
    }
    p.crocodile = Pick(rng, crocodiles);
    p.summary = fmt::format("{}, crocodile {}", how, p.crocodile);
    p.args.push_back("--seed");
    p.args.push_back(std::to_string(rng() % 1000000));
    p.script = fmt::format("# soak session {}\n", number);
    if (how == "scene tour") p.script += SceneTour(rng);
    int steps = 10 + Pick(rng, 50);
    for (int i = 0; i < steps; ++i) p.script += RandomStep(rng, &botStarted) + "\n";
    // Some sessions end by their own hand, the rest when their time is up.
    if (Chance(rng, 0.3)) p.script += "quit\n";
    p.kill = Chance(rng, killRate);
    if (p.kill) {
        // Start-up and shutdown are where files are opened and flushed: kill there more often.
        double r = Uniform(rng, 0, 1);
        p.killFraction = r < 0.2   ? Uniform(rng, 0, 0.05)
                         : r < 0.4 ? Uniform(rng, 0.9, 1.1)
                                   : Uniform(rng, 0.05, 0.9);
        p.summary += fmt::format(", killed at {:.0f} %", p.killFraction * 100);
    }
    p.args.push_back("--seconds");
    p.args.push_back(fmt::format("{:.1f}", p.gameSeconds));
    return p;
}

}  // namespace soak
