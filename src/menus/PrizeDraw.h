#pragma once
// The prize tables of the spin wheel and the lottery, and the one way both draw from them:
// a whole number r from 0 to 99 picks a rare row (r = 1) or one of two bands (11..20,
// 21..30); every other r (79 values) picks one of the common rows with equal chance. The
// prize is drawn first; the wheel or the strip is then moved onto it.
#include <span>
#include <string>

#include "platform/core/Ref.h"
#include "profile/ProfileKeys.h"

namespace eng {
class GameObject;
class Random;
class Text;
}  // namespace eng

namespace prizes {

enum class Kind { Coins, Crocodile, Glasses, Neckband };

struct Prize {
    Kind kind = Kind::Coins;
    int value = 0;  ///< coins paid, or the number of the crocodile / accessory unlocked
};

/// One row of a table: its key (the wheel's stop offset, the strip's tile position), what it
/// pays, and the draws r that select it (`firstRoll` < 0: a common row).
struct Row {
    int key;
    Prize prize;
    int firstRoll = -1;
    int lastRoll = -1;
    bool common() const { return firstRoll < 0; }
};

inline constexpr int kRolls = 100;

/// Draws a row of `table` with the game's generator; returns its index.
int Draw(eng::Random& random, std::span<const Row> table);
/// Draws a row and returns its key (where the wheel or the strip must stop).
int DrawKey(eng::Random& random, std::span<const Row> table);
/// The row that a draw r (0..99) and then a common pick `commonIndex` select.
int RowOf(std::span<const Row> table, int r, int commonIndex);
/// The chance of row `index` (what Draw gives it in the long run).
double Chance(std::span<const Row> table, int index);

/// Unlocks an item prize and dresses the crocodile selected now with it (coins are paid by
/// the caller, at the moment its panel says). Winning what is owned writes the same again.
void GiveItem(const Prize& prize);
/// What the prize panel says: the amount, the crocodile's name, or the accessory.
std::string Describe(const Prize& prize);
/// The prize won: flags the item kind it is (the prize panel's picture) and gives the item;
/// returns the coins still to pay (0 for an item).
int Award(const Prize& prize, bool& isPlayer, bool& isGlasses, bool& isNeckband);
/// A free turn's flag ("FirstTimeSpin", "FirstTimeLottery"), stored and flushed at once: a
/// free turn once spent must stay spent even if the game is killed right after.
void StoreFreeTurn(const profile::Int_Fixed& key, int value);

/// The prize panel of the wheel and the lottery: it shows exactly one prize picture, or the
/// coin amount.
struct PrizePanel {
    eng::Ref<eng::GameObject> congratsPanel;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::GameObject> player, glasses, neckBand;

    /// Opens the panel on the item prize flagged, or on `coins` when none is.
    void Show(bool isPlayer, bool isGlasses, bool isNeckband, int coins) const;
    /// The end of a turn: pays `coins`, shows the panel, and clears the flags for the next.
    void Pay(bool& isPlayer, bool& isGlasses, bool& isNeckband, int coins) const;
};

}  // namespace prizes
