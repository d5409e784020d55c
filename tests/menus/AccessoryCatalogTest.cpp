/*
 * Checks the accessory catalogue from two sides: the shipped file, read through Current() while an
 * Application is alive, and JSON texts built in memory and handed to Parse. Parse returns an
 * optional error text, so the bad texts must yield a value and the good one none. The good text
 * also shows that the unlock word of an entry ends up in its byVideo flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "menus/AccessoryCatalog.h"
#include "platform/core/Application.h"
#include "scenes/art/AccessoryModels.h"

using ::testing::HasSubstr;

namespace {

// Builds a JSON array of n entries named A0, A1 and so on, which share one unlock word. The comma
// goes before an entry, so the first has none and n = 0 gives "[]".
std::string List(int n, const std::string& unlock = "coins") {
    std::string s = "[";
    for (int i = 0; i < n; ++i)
        s += std::string(i ? "," : "") + R"({"name": "A)" + std::to_string(i) +
             R"(", "unlock": ")" + unlock + "\"}";
    return s + "]";
}

TEST(AccessoryCatalog, TheShippedFileHasATileForEveryModelAndBothUnlockWays) {
    eng::Application app;
    const AccessoryCatalog& c = AccessoryCatalog::Current();
    ASSERT_TRUE(c.fromFile);
    EXPECT_EQ(c.glassesCount(), accessorymodels::kGlasses);
    EXPECT_EQ(c.neckbandCount(), accessorymodels::kNeckbands);
    for (const auto* list : {&c.glasses, &c.neckbands}) {
        int byVideo = 0;
        for (const AccessoryEntry& e : *list) byVideo += e.byVideo ? 1 : 0;
        // The two bounds together demand a mix: at least one entry of the list unlocks by video
        // and at least one does not.
        EXPECT_GT(byVideo, 0);
        EXPECT_LT(byVideo, static_cast<int>(list->size()));
    }
}

TEST(AccessoryCatalog, FaultsNameTheFileTheKeyAndWhatWasExpected) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {R"({"glasses": )" + List(8) + R"(, "neckbands": )" + List(6) + "}", "glasses"},
        {R"({"glasses": )" + List(9) + R"(, "neckbands": )" + List(7) + "}", "neckbands"},
        {R"({"glasses": )" + List(9, "gems") + R"(, "neckbands": )" + List(6) + "}",
         "glasses[0].unlock"},
        {R"({"glasses": )" + List(9) + R"(, "neckbands": )" + List(6) + R"(, "hats": []})", "hats"},
        {"[1, 2]", "expected an object"},
    };
    for (const Case& c : cases) {
        AccessoryCatalog out;
        // 9 and 6 are the list sizes demanded here, which makes 8 glasses or 7 neckbands a fault.
        auto err = AccessoryCatalog::Parse(c.text, "accessories.json", 9, 6, &out);
        ASSERT_TRUE(err.has_value()) << c.text;
        EXPECT_THAT(*err, HasSubstr("accessories.json: "));
        EXPECT_THAT(*err, HasSubstr(c.expected));
    }
    AccessoryCatalog ok;
    EXPECT_FALSE(AccessoryCatalog::Parse(
        R"({"glasses": )" + List(9, "video") + R"(, "neckbands": )" + List(6) + "}", "f", 9, 6,
        &ok));
    EXPECT_TRUE(ok.glasses[4].byVideo);
    EXPECT_FALSE(ok.neckbands[0].byVideo);
}

}  // namespace
