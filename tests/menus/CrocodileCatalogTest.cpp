/*
 * Tests how the crocodile list is read: the shipped file through Current(), hand-made JSON through
 * Parse, and Load with a directory that does not exist. Most texts come from Catalog, which writes
 * a valid list and can swap one entry for a faulty one. Parse reports a fault as text in an
 * optional, and the tests look in that text for the file name and the path of the key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "gameplay/LevelContent.h"
#include "menus/CrocodileCatalog.h"
#include "platform/core/Application.h"

using ::testing::HasSubstr;

namespace {

// 14 valid entries, with `patch` replacing the text of entry 3 when given.
std::string Catalog(const std::string& patch = {}, int count = 14) {
    std::string s = R"({"crocodiles": [)";
    for (int i = 0; i < count; ++i) {
        // The skin number wraps at 14 and so stays within 0 to 13 for a longer list as well. Entry
        // 3, for example, is C3 with skin 3 and price 300.
        std::string e =
            R"({"name": "C)" + std::to_string(i) + R"(", "skin": )" + std::to_string(i % 14) +
            R"(, "price": )" + std::to_string(100 * i) +
            R"(, "videos": 0, "stats": {"Speed": 50, "Bite": 50, "Armour": 50, "Swim": 50}})";
        // The patch stands in for the whole object of entry 3, which is why the expected paths
        // begin with crocodiles[3]. An empty patch leaves the valid entry.
        s += (i ? "," : "") + (i == 3 && !patch.empty() ? patch : e);
    }
    return s + "]}";
}

TEST(CrocodileCatalog, TheShippedFileHoldsFourteenPlayableCrocodiles) {
    eng::Application app;
    const CrocodileCatalog& c = CrocodileCatalog::Current();
    ASSERT_TRUE(c.fromFile);
    // Ends the test on a short list, before the first entry is read below.
    ASSERT_GE(c.count(), CrocodileCatalog::kMinCount);
    EXPECT_EQ(c.crocodiles[0].price, 0);
    for (const CrocodileEntry& e : c.crocodiles)
        EXPECT_EQ(e.stats.Values.size(), static_cast<size_t>(Specification::kStatCount)) << e.name;
    // Crocodile 0 plays exactly as the plain crocodile.
    for (int v : c.crocodiles[0].stats.Values) EXPECT_EQ(v, 50);
}

TEST(CrocodileCatalog, FaultsNameTheFileTheKeyAndWhatWasExpected) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string stats = R"("stats": {"Speed": 50, "Bite": 50, "Armour": 50, "Swim": 50})";
    // The patched entries each break one rule: skin 14 lies one past the range 0 to 13, the price
    // is negative, Speed is 101, Swim is missing, or the key is "video" and not "videos". In the
    // last text the list is empty too, yet the message has to name the unknown key.
    const Case kCases[] = {
        {"not json", "not valid JSON"},
        {Catalog({}, 13), "crocodiles"},
        {Catalog(R"({"name": "X", "skin": 14, "price": 0, "videos": 0, )" + stats + "}"),
         "crocodiles[3].skin"},
        {Catalog(R"({"name": "X", "skin": 1, "price": -5, "videos": 0, )" + stats + "}"),
         "crocodiles[3].price"},
        {Catalog(
             R"({"name": "X", "skin": 1, "price": 5, "videos": 0, "stats": {"Speed": 101, "Bite": 50, "Armour": 50, "Swim": 50}})"),
         "crocodiles[3].stats.Speed"},
        {Catalog(
             R"({"name": "X", "skin": 1, "price": 5, "videos": 0, "stats": {"Speed": 50, "Bite": 50, "Armour": 50}})"),
         "crocodiles[3].stats.Swim"},
        {Catalog(R"({"name": "X", "skin": 1, "price": 5, "video": 0, )" + stats + "}"),
         "crocodiles[3].video"},
        {R"({"crocodiles": [], "extra": 1})", "extra"},
    };
    for (const Case& c : kCases) {
        CrocodileCatalog out;
        auto err = CrocodileCatalog::Parse(c.text, "crocodiles.json", 14, &out);
        ASSERT_TRUE(err) << c.message;
        EXPECT_THAT(*err, HasSubstr("crocodiles.json")) << *err;
        EXPECT_THAT(*err, HasSubstr(c.message)) << *err;
    }
    CrocodileCatalog ok;
    // An empty optional means success, so EXPECT_FALSE here asserts that the unpatched list is
    // accepted.
    EXPECT_FALSE(CrocodileCatalog::Parse(Catalog(), "crocodiles.json", 14, &ok));
    EXPECT_EQ(ok.count(), 14);
}

TEST(CrocodileCatalog, AMissingFileFallsBackToABuiltInList) {
    eng::Application app;
    CrocodileCatalog c = CrocodileCatalog::Load("/nonexistent-dir", 14);
    EXPECT_FALSE(c.fromFile);
    EXPECT_EQ(c.count(), CrocodileCatalog::kMinCount);
    EXPECT_EQ(c.At(99).name, c.crocodiles.back().name);  // clamped, never past the list
}

}  // namespace
