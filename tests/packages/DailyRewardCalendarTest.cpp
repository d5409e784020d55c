/*
 * Sets today's date by hand and checks which reward day, if any, a claim pays. The fixture gives
 * the component seven rewards and logs each day reported through onClaimPrize, and ClaimOn turns
 * that log into one number per attempt. The tests cover the order of claims, a clock moved back, a
 * stored day outside the cycle and the parsing of dates.
 */
#include <string>
#include <vector>

#include "PackagesTestSupport.h"
#include "platform/packages/DailyRewardCalendar.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WallCalendar.h"

using namespace pkgtest;

namespace {

struct Calendar : SceneFixture {
    DailyRewardCalendar* cal = nullptr;
    std::vector<int> claimed;

    void SetUp() override {
        SceneFixture::SetUp();
        cal = scene->CreateObject("Calendar")->AddComponent<DailyRewardCalendar>();
        for (int d = 1; d <= 7; ++d) cal->rewards.push_back({100 * d, std::to_string(d), "coin"});
        cal->onClaimPrize.AddListener([this](int day) { claimed.push_back(day); });
        app.Step();
    }
    // Claims on `date`; returns the day paid, 0 when refused.
    int ClaimOn(const char* date) {
        WallCalendar::SetToday(WallCalendar::ParseDate(date));
        size_t before = claimed.size();
        cal->Claim();
        // The size tells a payment from a refusal; back() alone would repeat the day paid by an
        // earlier claim.
        return claimed.size() > before ? claimed.back() : 0;
    }
};

TEST_F(Calendar, OneClaimPerDayInOrderAndAMissedDayCostsNothing) {
    struct Step {
        const char* date;
        int paid;
    };
    const Step kSteps[] = {
        {"2027-01-01", 1}, {"2027-01-01", 0},  // once per calendar day
        {"2027-01-02", 2}, {"2027-01-05", 3},  // three days missed: the next day of the cycle
        {"2027-01-06", 4}, {"2027-01-07", 5}, {"2027-01-08", 6},
        {"2027-01-09", 7}, {"2027-01-10", 1},  // after day 7 the cycle starts again
    };
    for (const Step& s : kSteps) EXPECT_EQ(ClaimOn(s.date), s.paid) << s.date;
}

TEST_F(Calendar, AClockSetBackNeverPaysTwice) {
    EXPECT_EQ(ClaimOn("2027-06-10"), 1);
    EXPECT_EQ(ClaimOn("2027-06-09"), 0);
    WallCalendar::SetToday(WallCalendar::ParseDate("2027-06-01"));
    EXPECT_EQ(cal->state(), DailyRewardCalendar::State::ClockBehind);
    // The refused attempt on 06-09 must not move the stored claim date back, or this one would pay
    // day 2.
    EXPECT_EQ(ClaimOn("2027-06-10"), 0);  // the day of the last claim: still claimed
    EXPECT_EQ(ClaimOn("2027-06-11"), 2);
}

TEST_F(Calendar, ABadStoredDayStartsTheCycleAgain) {
    // 42 lies outside the seven-day cycle, so the claim pays day 1 and day 2 falls due.
    PlayerPrefs::SetInt("DailyRewardNextDay", 42);
    EXPECT_EQ(ClaimOn("2027-01-01"), 1);
    EXPECT_EQ(cal->DueDay(), 2);
}

TEST(WallCalendarDates, ParseAndFormatRoundTripAndBadDatesAreRefused) {
    Application app;
    auto day = WallCalendar::ParseDate("2027-03-01");
    ASSERT_TRUE(day);
    EXPECT_EQ(WallCalendar::FormatDate(*day), "2027-03-01");
    // Dates are day counts with 1970-01-01 as 0.
    EXPECT_EQ(*WallCalendar::ParseDate("1970-01-02"), 1);
    for (const char* bad : {"2027-02-30", "2027-13-01", "27-03-01", "2027-03-01x", "", "tomorrow"})
        EXPECT_FALSE(WallCalendar::ParseDate(bad)) << bad;
}

}  // namespace
