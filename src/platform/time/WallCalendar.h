#pragma once
// Today's date on the device's local calendar, as a day number (days since 1970-01-01).
// Tests and scripts set the date per application instead of touching the system clock.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class WallCalendar {
  public:
    /// Today's local day number, or the date set with SetToday.
    static long Today();
    /// Pins today's date for this application (nullopt: back to the system's local date).
    static void SetToday(std::optional<long> day);
    /// "YYYY-MM-DD" -> day number; nullopt when the text is not a valid date.
    static std::optional<long> ParseDate(std::string_view text);
    static std::string FormatDate(long day);
};

}  // namespace eng
