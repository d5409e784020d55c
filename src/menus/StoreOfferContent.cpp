/*
 * Describes the store's offer rows to the shared list loader. Parse and Load both work through
 * kShape, so text and files meet the same row limits and the same reader, ReadOffer.
 */
#include "menus/StoreOfferContent.h"

#include "menus/ContentFile.h"

using nlohmann::json;

namespace {

void ReadOffer(eng::JsonReader& r, const json& o, const std::string& path, StoreOfferContent& c) {
    StoreOfferContent::Offer offer;
    r.Int(o, path, "videos", &offer.videos, 1, 20);
    r.Int(o, path, "coins", &offer.coins, 1, 100000);
    // Rows keep the file's order, which matters because an offer's number is its position plus
    // one.
    c.offers.push_back(offer);
}

const menucontent::ListFile<StoreOfferContent> kShape{
    "offers", 1, StoreOfferContent::kMaxOffers, {"videos", "coins"}, &ReadOffer};

}  // namespace

std::optional<std::string> StoreOfferContent::Parse(std::string_view text, std::string_view file,
                                                    StoreOfferContent* out) {
    return menucontent::Parse(kShape, text, file, out);
}

StoreOfferContent StoreOfferContent::Fallback() {
    StoreOfferContent c;
    // Larger offers pay more per video: 100 coins for one, 125 each for two and 200 each for five.
    c.offers = {{1, 100}, {2, 250}, {3, 500}, {5, 1000}};
    return c;
}

StoreOfferContent StoreOfferContent::Load(const std::filesystem::path& dir) {
    return menucontent::Load(kShape, dir, "store offers");
}

const StoreOfferContent& StoreOfferContent::Current() {
    return menucontent::LoadedOnce<StoreOfferContent>();
}
