// The coin store's offers: the shipped file is read, and each kind of fault names the file
// and key and falls back to the built-in rows.
#include <gtest/gtest.h>

#include "menus/StoreOfferContent.h"
#include "platform/core/Application.h"

namespace {

TEST(StoreOfferContent, TheShippedFileIsReadWhole) {
    eng::Application app;
    const StoreOfferContent& c = StoreOfferContent::Current();
    // Built-in rows could pass the range checks below as well, so this is what shows that the
    // shipped file was accepted.
    EXPECT_TRUE(c.fromFile);
    ASSERT_FALSE(c.offers.empty());
    for (const auto& o : c.offers) {
        EXPECT_GE(o.videos, 1);
        EXPECT_GE(o.coins, 1);
    }
}

TEST(StoreOfferContent, FaultsNameTheFileAndKey) {
    // `says` is a part the message must contain. A missing key and a bad value are both reported
    // by the key's path, such as offers[0].coins, while broken JSON has to name at least the file.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {R"([])", "an object"},
        {R"({"offers": []})", "offers"},
        {R"({"offers": [{"videos": 0, "coins": 10}]})", "offers[0].videos"},
        {R"({"offers": [{"videos": 2, "coins": -5}]})", "offers[0].coins"},
        {R"({"offers": [{"videos": 2}]})", "offers[0].coins"},
        {R"({"offers": [{"videos": 2, "coins": 5, "price": 1}]})", "price"},
        {R"({"offers": [1, 2, 3, 4, 5, 6, 7, 8, 9]})", "offers"},
        {R"({"offers": [{"videos": 1, "coins": 5}],})", "store.json"},
    };
    for (const Case& c : cases) {
        StoreOfferContent out;
        // Parse works on the text it is given; the name serves for the message. It returns the
        // message on a fault and nothing on success, hence the EXPECT_FALSE further down.
        std::optional<std::string> err = StoreOfferContent::Parse(c.text, "store.json", &out);
        ASSERT_TRUE(err.has_value()) << c.text;
        EXPECT_NE(err->find("store.json"), std::string::npos) << *err;
        EXPECT_NE(err->find(c.says), std::string::npos) << *err;
    }
    StoreOfferContent out;
    EXPECT_FALSE(StoreOfferContent::Parse(R"({"offers": [{"videos": 3, "coins": 500}]})",
                                          "store.json", &out));
    ASSERT_EQ(out.offers.size(), 1u);
    EXPECT_EQ(out.offers[0].videos, 3);
    EXPECT_EQ(out.offers[0].coins, 500);
}

}  // namespace
