/*
 * Tests the seven-day reward list, both as shipped and as JSON given to Parse, where a fault must
 * be reported with the file name followed directly by the path of the key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "menus/DailyRewardContent.h"
#include "platform/core/Application.h"

using ::testing::HasSubstr;

namespace {

TEST(DailyRewardContent, TheShippedDaysPayCoinsExceptDayTwosCrocodile) {
    eng::Application app;
    const DailyRewardContent& c = DailyRewardContent::Current();
    ASSERT_TRUE(c.fromFile);
    ASSERT_EQ(c.days.size(), 7u);
    // Index 1 is day two, the one day whose amount must be below 2; the other six must have 2 or
    // more.
    for (size_t i = 0; i < c.days.size(); ++i)
        EXPECT_EQ(c.days[i].amount < 2, i == 1) << "day " << i + 1;
}

TEST(DailyRewardContent, FaultsNameTheKey) {
    const std::string day = R"({"amount": 5, "label": "5", "picture": "coin"})";
    // Holds six days and leaves the array open, so a case can close it one day short or append a
    // seventh day, whose index is 6.
    std::string six = R"({"days": [)" + day;
    for (int i = 0; i < 5; ++i) six += "," + day;
    std::string bad = six + R"(, {"amount": 5, "label": "5", "picture": "skull"}]})";
    struct Case {
        std::string text;
        const char* key;
    };
    const Case kCases[] = {
        {six + "]}", "days"},
        {bad, "days[6].picture"},
        {six + R"(, {"amount": -1, "label": "", "picture": "coin"}]})", "days[6].amount"},
        {R"({"dayz": []})", "dayz"}};
    for (const Case& c : kCases) {
        DailyRewardContent out;
        auto err = DailyRewardContent::Parse(c.text, "daily_rewards.json", &out);
        ASSERT_TRUE(err) << c.key;
        EXPECT_THAT(*err, HasSubstr(std::string("daily_rewards.json: ") + c.key)) << *err;
    }
}

}  // namespace
