#pragma once
// What one soak session does: how the game is started (a mode and level for the bot, or the
// menus), the script of player input it gets (stray clicks on whatever is on screen, held
// axes, key presses, pauses, the bot), how long it may run, and whether and when it is killed.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace soak {

struct SessionPlan {
    int number = 0;
    std::vector<std::string> args;  ///< crocgame arguments besides --headless/--data-dir
    std::string script;             ///< the text of its --script file
    double gameSeconds = 30;        ///< --seconds
    int crocodile = 0;  ///< stored as the selected one before the start, as a tester would
    bool kill = false;
    double killFraction = 0;  ///< of the session's expected wall time
    std::string summary;      ///< one line for the log: "mission 4, bot, croc 3, killed"
};

/// Draws session `number` from `rng`. `crocodiles` is how many the catalog has.
SessionPlan DrawSession(std::mt19937_64& rng, int number, double killRate, int crocodiles);

}  // namespace soak
