#pragma once
// The seven days of the daily-reward calendar, read from data/daily_rewards.json:
//   {"days": [7 x {"amount" (0..100000; below 2 it is not coins: day 2 is crocodile 3),
//                  "label" (shown when it is not coins), "picture" ("coin", "star", "gift",
//                  "heart")}]}
// A bad file is logged with the file and key, and the built-in days are used.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/packages/DailyRewardCalendar.h"

struct DailyRewardContent {
    using Day = eng::DailyRewardCalendar::Reward;
    std::vector<Day> days;
    bool fromFile = false;

    static constexpr const char* kFile = "daily_rewards.json";
    static constexpr int kDays = 7;

    /// The days of the content directory, loaded once per application.
    static const DailyRewardContent& Current();
    static DailyRewardContent Load(const std::filesystem::path& dir);
    /// Parses the file's text; on a fault returns "file: key: expected ..., got ...".
    static std::optional<std::string> Parse(std::string_view text, std::string_view file,
                                            DailyRewardContent* out);
    static DailyRewardContent Fallback();
};
