#include "menus/StoreOfferContent.h"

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
    std::optional<StoreOfferContent> content;
};

void ReadOffer(eng::JsonReader& r, const json& o, const std::string& path, StoreOfferContent& c) {
    if (!o.is_object()) {
        r.Fail(path, "an object", &o);
        return;
    }
    if (!r.Known(o, path, {"videos", "coins"})) return;
    StoreOfferContent::Offer offer;
    r.Int(o, path, "videos", &offer.videos, 1, 20);
    r.Int(o, path, "coins", &offer.coins, 1, 100000);
    c.offers.push_back(offer);
}

std::optional<std::string> Read(const json& doc, std::string_view file, StoreOfferContent* out) {
    eng::JsonReader r(file);
    StoreOfferContent c;
    if (!doc.is_object()) {
        r.Fail("", "an object", &doc);
    } else if (r.Known(doc, "", {"offers"})) {
        const auto most = static_cast<size_t>(StoreOfferContent::kMaxOffers);
        if (const json* offers = r.Array(doc, "", "offers", true, 1, most))
            for (size_t i = 0; i < offers->size() && r.ok(); ++i)
                ReadOffer(r, (*offers)[i], eng::JsonReader::At("offers", i), c);
    }
    if (!r.ok()) return r.error();
    c.fromFile = true;
    *out = std::move(c);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StoreOfferContent::Parse(std::string_view text, std::string_view file,
                                                    StoreOfferContent* out) {
    std::string error;
    std::optional<json> doc = eng::ParseJson(text, kLimits, &error);
    if (!doc) return std::string(file) + ": " + error;
    return Read(*doc, file, out);
}

StoreOfferContent StoreOfferContent::Fallback() {
    StoreOfferContent c;
    c.offers = {{1, 100}, {2, 250}, {3, 500}, {5, 1000}};
    return c;
}

StoreOfferContent StoreOfferContent::Load(const std::filesystem::path& dir) {
    std::filesystem::path file = dir / kFile;
    std::string error;
    StoreOfferContent c;
    std::optional<std::string> err;
    if (std::optional<json> doc = eng::ReadJsonFile(file, kLimits, &error))
        err = Read(*doc, file.string(), &c);
    else
        err = error;
    if (!err) return c;
    spdlog::error("{}; using the built-in store offers", *err);
    return Fallback();
}

const StoreOfferContent& StoreOfferContent::Current() {
    auto& cache = eng::Application::Current().Global<ContentCache>();
    if (!cache.content) cache.content = Load(LevelContent::Directory());
    return *cache.content;
}
