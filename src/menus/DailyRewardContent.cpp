/*
 * Binds the daily rewards to the shared list-file reader: kShape names the list, its length and
 * the keys of an entry, and ReadDay reads one entry. Parse, Load and Current are thin calls into
 * menucontent, which does the checking, logging and caching and comes back to Fallback on a fault.
 */
#include "menus/DailyRewardContent.h"

#include "menus/ContentFile.h"

using nlohmann::json;

namespace {

// The day is appended even after a failed read; menucontent::Read drops the whole content in that
// case.
void ReadDay(eng::JsonReader& r, const json& d, const std::string& path, DailyRewardContent& c) {
    DailyRewardContent::Day day;
    r.Int(d, path, "amount", &day.amount, 0, 100000);
    r.String(d, path, "label", &day.label, true, 40);
    r.OneOf(d, path, "picture", &day.picture, {"coin", "star", "gift", "heart"});
    c.days.push_back(std::move(day));
}

const menucontent::ListFile<DailyRewardContent> kShape{"days",
                                                       DailyRewardContent::kDays,
                                                       DailyRewardContent::kDays,
                                                       {"amount", "label", "picture"},
                                                       &ReadDay};

}  // namespace

std::optional<std::string> DailyRewardContent::Parse(std::string_view text, std::string_view file,
                                                     DailyRewardContent* out) {
    return menucontent::Parse(kShape, text, file, out);
}

DailyRewardContent DailyRewardContent::Fallback() {
    DailyRewardContent c;
    // The second day's amount of 1 is below the panel's limit of 2 for coins, so its label is
    // shown instead of the counter.
    c.days = {{100, "100", "coin"},  {1, "New crocodile!", "star"}, {200, "200", "coin"},
              {300, "300", "coin"},  {400, "400", "coin"},          {500, "500", "coin"},
              {1000, "1000", "gift"}};
    return c;
}

DailyRewardContent DailyRewardContent::Load(const std::filesystem::path& dir) {
    return menucontent::Load(kShape, dir, "daily rewards");
}

const DailyRewardContent& DailyRewardContent::Current() {
    return menucontent::LoadedOnce<DailyRewardContent>();
}
