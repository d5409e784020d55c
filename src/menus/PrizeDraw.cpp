/*
 * Covers a prize turn from draw to payout: DrawKey picks a row, Award gives an item or hands back
 * a coin amount, and Pay books the coins and opens the panel. The tables come in as spans and no
 * state is kept here. The kind of item won travels in the caller's three flags, which Award sets
 * and Pay clears.
 */
#include "menus/PrizeDraw.h"

#include <algorithm>

#include "menus/AccessoryCatalog.h"
#include "menus/CrocodileCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/Random.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

namespace prizes {

namespace {

int CommonCount(std::span<const Row> table) {
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](const Row& r) { return r.common(); }));
}

int BandedRolls(std::span<const Row> table) {
    int n = 0;
    for (const Row& r : table)
        if (!r.common()) n += r.lastRoll - r.firstRoll + 1;
    return n;
}

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

// Bands are tried first; then commonIndex counts down over the common rows alone. In the lottery
// table r = 15 lies in 11..20 and gives row 2, while r = 50 with commonIndex 1 passes row 1 and
// gives row 3. Returns -1 when neither search finds a row.
int RowOf(std::span<const Row> table, int r, int commonIndex) {
    for (size_t i = 0; i < table.size(); ++i)
        if (!table[i].common() && r >= table[i].firstRoll && r <= table[i].lastRoll)
            return static_cast<int>(i);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].common() && commonIndex-- == 0) return static_cast<int>(i);
    return -1;
}

int Draw(eng::Random& random, std::span<const Row> table) {
    int r = random.Range(0, kRolls);
    // Index 0 only probes whether r falls to the common rows; a second roll, made in that case
    // alone, decides which one.
    int row = RowOf(table, r, 0);
    if (row >= 0 && table[static_cast<size_t>(row)].common())
        row = RowOf(table, r, random.Range(0, CommonCount(table)));
    return row;
}

// Needs a table in which every roll finds a row, since a -1 from Draw would be used as an index.
int DrawKey(eng::Random& random, std::span<const Row> table) {
    return table[static_cast<size_t>(Draw(random, table))].key;
}

double Chance(std::span<const Row> table, int index) {
    const Row& row = table[static_cast<size_t>(index)];
    if (!row.common()) return (row.lastRoll - row.firstRoll + 1) / double(kRolls);
    // The rolls outside the bands are shared equally: in the lottery 1 + 10 + 10 are banded, so
    // each of the 3 common rows gets 79 / 100 / 3, about 26.3 %. The row asked for is itself
    // common, so the divisor is at least 1.
    return (kRolls - BandedRolls(table)) / double(kRolls) / CommonCount(table);
}

void GiveItem(const Prize& prize) {
    switch (prize.kind) {
        case Kind::Crocodile:
            PrefsManager::SetPlayerState(prize.value, 1);
            break;
        case Kind::Glasses:
            PrefsManager::UnlockGlasses(prize.value);
            PrefsManager::CurrentGlasses(prize.value);
            break;
        case Kind::Neckband:
            PrefsManager::UnlockNeckBand(prize.value);
            PrefsManager::CurrentNeckBand(prize.value);
            break;
        case Kind::Coins:
            break;
    }
}

namespace {

// The accessory's name in the customisation list, or its kind and number.
std::string AccessoryName(const std::vector<AccessoryEntry>& list, int number,
                          const std::string& kind) {
    // Accessory numbers start at 1, so 8 reads entry 7; crocodile numbers index their list
    // directly.
    if (number >= 1 && number <= static_cast<int>(list.size()))
        return list[static_cast<size_t>(number - 1)].name;
    return kind + " " + std::to_string(number);
}

}  // namespace

std::string Describe(const Prize& prize) {
    switch (prize.kind) {
        case Kind::Crocodile: {
            const auto& list = CrocodileCatalog::Current().crocodiles;
            if (prize.value >= 0 && prize.value < static_cast<int>(list.size()))
                return list[static_cast<size_t>(prize.value)].name;
            return "Crocodile " + std::to_string(prize.value);
        }
        case Kind::Glasses:
            return AccessoryName(AccessoryCatalog::Current().glasses, prize.value, "Glasses");
        case Kind::Neckband:
            return AccessoryName(AccessoryCatalog::Current().neckbands, prize.value, "Neckband");
        case Kind::Coins:
            break;
    }
    return std::to_string(prize.value) + " coins";
}

int Award(const Prize& prize, bool& isPlayer, bool& isGlasses, bool& isNeckband) {
    isPlayer = prize.kind == Kind::Crocodile;
    isGlasses = prize.kind == Kind::Glasses;
    isNeckband = prize.kind == Kind::Neckband;
    GiveItem(prize);
    return prize.kind == Kind::Coins ? prize.value : 0;
}

void StoreFreeTurn(const profile::Int_Fixed& key, int value) {
    PrefsManager::Set(key, value);
    eng::PlayerPrefs::Save();
}

void PrizePanel::Pay(bool& isPlayer, bool& isGlasses, bool& isNeckband, int coins) const {
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coins);
    // The panel must read the flags before they are cleared. An item turn comes with 0 coins and
    // leaves the balance as it was.
    Show(isPlayer, isGlasses, isNeckband, coins);
    isPlayer = isGlasses = isNeckband = false;
}

void PrizePanel::Show(bool isPlayer, bool isGlasses, bool isNeckband, int coins) const {
    prizes::Show(congratsPanel, true);
    bool item = isPlayer || isGlasses || isNeckband;
    // The crocodile goes before glasses and glasses before the neckband, so at most one picture
    // shows.
    prizes::Show(player, isPlayer);
    prizes::Show(glasses, !isPlayer && isGlasses);
    prizes::Show(neckBand, !isPlayer && !isGlasses && isNeckband);
    if (eng::Text* t = rewardText.Get()) {
        t->gameObject().SetActive(!item);
        if (!item) t->SetText(std::to_string(coins));
    }
}

}  // namespace prizes
