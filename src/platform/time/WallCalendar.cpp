/*
 * Converts between calendar dates and day numbers, and supplies today's number. Today prefers the
 * day pinned in the current application's globals and otherwise asks the system for the local
 * date.
 */
#include "platform/time/WallCalendar.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/Application.h"

namespace eng {
namespace {

// An empty day means that nothing is pinned.
struct Pinned {
    std::optional<long> day;
};

}  // namespace

long WallCalendar::Today() {
    if (Application* app = Application::TryCurrent())
        if (auto day = app->Global<Pinned>().day) return *day;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm counts years from 1900 and months from 0. The local date is converted as a plain calendar
    // date, so the time of day and the zone offset do not shift the number.
    year_month_day ymd{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                       day{static_cast<unsigned>(local.tm_mday)}};
    return sys_days{ymd}.time_since_epoch().count();
}

void WallCalendar::SetToday(std::optional<long> day) {
    Application::Current().Global<Pinned>().day = day;
}

std::optional<long> WallCalendar::ParseDate(std::string_view text) {
    unsigned y = 0, m = 0, d = 0;
    char tail = 0;
    std::string s(text);
    // A fourth match means that characters follow the day, so exactly three are required.
    if (s.size() != 10 || std::sscanf(s.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &tail) != 3)
        return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year{static_cast<int>(y)}, month{m}, day{d}};
    // Rejects days the month lacks: 2023-02-29 fails, 2024-02-29 passes.
    if (!ymd.ok()) return std::nullopt;
    return sys_days{ymd}.time_since_epoch().count();
}

std::string WallCalendar::FormatDate(long dayNumber) {
    using namespace std::chrono;
    // Day 31 gives "1970-02-01", as day 0 is January 1.
    year_month_day ymd{sys_days{days{dayNumber}}};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
}

}  // namespace eng
