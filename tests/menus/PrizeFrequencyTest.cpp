// The prize draws of the wheel and the lottery over 100,000 turns match their tables: a
// chi-square test with a fixed seed (so it never flakes) against the bound that a fair draw
// stays under 999 times in 1000.
#include <gtest/gtest.h>

#include <vector>

#include "menus/LotteryManager.h"
#include "menus/SpinWheelManager.h"
#include "platform/time/Random.h"

namespace {

constexpr int kDraws = 100000;
constexpr double kChiSquare5DegreesAt0001 = 20.515;  // six rows: five degrees of freedom

// Draws from `drawn` and measures the counts against the chances of `table`.
double ChiSquare(std::span<const prizes::Row> drawn, std::span<const prizes::Row> table,
                 uint64_t seed, std::vector<int>* counts) {
    eng::Random random(seed);
    counts->assign(table.size(), 0);
    for (int i = 0; i < kDraws; ++i) ++(*counts)[static_cast<size_t>(prizes::Draw(random, drawn))];
    double chi = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        double expected = kDraws * prizes::Chance(table, static_cast<int>(i));
        double d = (*counts)[i] - expected;
        chi += d * d / expected;
    }
    return chi;
}

TEST(PrizeFrequency, TheChancesAreThoseOfTheTables) {
    // 79/300 for each common prize, 1/100 for the crocodile, 10/100 for each accessory.
    for (std::span<const prizes::Row> table :
         {std::span<const prizes::Row>(SpinWheelManager::kPrizes),
          std::span<const prizes::Row>(LotteryManager::kPrizes)}) {
        double sum = 0;
        for (size_t i = 0; i < table.size(); ++i) {
            double chance = prizes::Chance(table, static_cast<int>(i));
            sum += chance;
            switch (table[i].prize.kind) {
                case prizes::Kind::Coins:
                    EXPECT_NEAR(chance, 79.0 / 300, 1e-12);
                    break;
                case prizes::Kind::Crocodile:
                    EXPECT_NEAR(chance, 0.01, 1e-12);
                    break;
                default:
                    EXPECT_NEAR(chance, 0.10, 1e-12);
            }
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
}

TEST(PrizeFrequency, OneHundredThousandDrawsMatchEachTable) {
    std::vector<int> counts;
    double wheel = ChiSquare(SpinWheelManager::kPrizes, SpinWheelManager::kPrizes, 2027, &counts);
    EXPECT_LT(wheel, kChiSquare5DegreesAt0001);
    EXPECT_GT(counts[1], 800) << "the rare crocodile still comes up";
    double lottery = ChiSquare(LotteryManager::kPrizes, LotteryManager::kPrizes, 2028, &counts);
    EXPECT_LT(lottery, kChiSquare5DegreesAt0001);
    // The bound is not a formality: a table drawn with five more draws in a hundred moved
    // from the glasses to the neckband fails it by far.
    std::array<prizes::Row, 6> skewed = SpinWheelManager::kPrizes;
    skewed[2].firstRoll = 11, skewed[2].lastRoll = 25;
    skewed[4].firstRoll = 26, skewed[4].lastRoll = 30;
    double chi = ChiSquare(skewed, SpinWheelManager::kPrizes, 2027, &counts);
    EXPECT_GT(chi, 100 * kChiSquare5DegreesAt0001);
}

}  // namespace
