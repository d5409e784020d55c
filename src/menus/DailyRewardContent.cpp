#include "menus/DailyRewardContent.h"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "platform/store/JsonInput.h"
#include "platform/store/JsonReader.h"

using nlohmann::json;

namespace {

constexpr eng::JsonLimits kLimits{16 * 1024, 4};

struct ContentCache {
    std::optional<DailyRewardContent> content;
};

std::optional<std::string> Read(const json& doc, std::string_view file, DailyRewardContent* out) {
    eng::JsonReader r(file);
    DailyRewardContent c;
    if (!doc.is_object()) {
        r.Fail("", "an object", &doc);
    } else if (r.Known(doc, "", {"days"})) {
        const auto n = static_cast<size_t>(DailyRewardContent::kDays);
        if (const json* days = r.Array(doc, "", "days", true, n, n)) {
            for (size_t i = 0; i < days->size() && r.ok(); ++i) {
                const json& d = (*days)[i];
                std::string path = eng::JsonReader::At("days", i);
                DailyRewardContent::Day day;
                if (!d.is_object()) {
                    r.Fail(path, "an object", &d);
                    break;
                }
                if (!r.Known(d, path, {"amount", "label", "picture"})) break;
                r.Int(d, path, "amount", &day.amount, 0, 100000);
                r.String(d, path, "label", &day.label, true, 40);
                r.OneOf(d, path, "picture", &day.picture, {"coin", "star", "gift", "heart"});
                c.days.push_back(std::move(day));
            }
        }
    }
    if (!r.ok()) return r.error();
    c.fromFile = true;
    *out = std::move(c);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DailyRewardContent::Parse(std::string_view text, std::string_view file,
                                                     DailyRewardContent* out) {
    std::string error;
    std::optional<json> doc = eng::ParseJson(text, kLimits, &error);
    if (!doc) return std::string(file) + ": " + error;
    return Read(*doc, file, out);
}

DailyRewardContent DailyRewardContent::Fallback() {
    DailyRewardContent c;
    c.days = {{100, "100", "coin"},  {1, "New crocodile!", "star"}, {200, "200", "coin"},
              {300, "300", "coin"},  {400, "400", "coin"},          {500, "500", "coin"},
              {1000, "1000", "gift"}};
    return c;
}

DailyRewardContent DailyRewardContent::Load(const std::filesystem::path& dir) {
    std::filesystem::path file = dir / kFile;
    std::string error;
    DailyRewardContent c;
    std::optional<std::string> err;
    if (std::optional<json> doc = eng::ReadJsonFile(file, kLimits, &error))
        err = Read(*doc, file.string(), &c);
    else
        err = error;
    if (!err) return c;
    spdlog::error("{}; using the built-in daily rewards", *err);
    return Fallback();
}

const DailyRewardContent& DailyRewardContent::Current() {
    auto& cache = eng::Application::Current().Global<ContentCache>();
    if (!cache.content) cache.content = Load(LevelContent::Directory());
    return *cache.content;
}
