// Reads the store answers from memory: they must show what the file holds after this store's
// failed writes, and after commits of other connections to the same file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "store/StoreTestSupport.h"

namespace {

using eng::KeyValueStore;
using storetest::TempDir;

constexpr std::int32_t kNoInt = -777;
constexpr float kNoFloat = -7.5f;
const std::string kNoString = "default";

// Runs SQL on its own connection to the file, as another program would.
void OtherWriter(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Rows another program commits while the store is open, on keys the store had already read
// as missing: each is seen at the next read, and a value its type tag cannot hold reads as
// the default of every typed get.
TEST(KeyValueStoreReads, AnotherConnectionsCommitIsSeenAsItsTypeAllows) {
    struct Case {
        const char* name;
        std::string row;  // "type, value" of the row under key "k"
        std::optional<std::int32_t> asInt;
        std::optional<std::uint32_t> asFloatBits;
        std::optional<std::string> asString;
    } cases[] = {
        {"int", "1, 41", 41, {}, {}},
        {"int wider than 32 bits", "1, 1099511627776", {}, {}, {}},
        {"float bits", "2, 1065353216", {}, 0x3f800000u, {}},
        {"negative float bits", "2, -1", {}, {}, {}},
        {"float bits wider than 32", "2, 8589934592", {}, {}, {}},
        {"string", "3, 'made elsewhere'", {}, {}, "made elsewhere"},
        {"unknown type tag", "7, 5", {}, {}, {}},
    };
    TempDir dir;
    const auto file = dir / "store.db";
    auto store = KeyValueStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(store->HasKey("k"));
        EXPECT_EQ(store->GetInt("k", kNoInt), kNoInt);

        // A writer that ignores the table's checks stands for any program with its own ideas.
        OtherWriter(file, "PRAGMA ignore_check_constraints=1; INSERT INTO entries VALUES('k', " +
                              c.row + ")");
        EXPECT_TRUE(store->HasKey("k"));
        EXPECT_EQ(store->GetInt("k", kNoInt), c.asInt.value_or(kNoInt));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("k", kNoFloat)),
                  c.asFloatBits.value_or(std::bit_cast<std::uint32_t>(kNoFloat)));
        EXPECT_EQ(store->GetString("k", kNoString), c.asString.value_or(kNoString));

        OtherWriter(file, "DELETE FROM entries");
        EXPECT_FALSE(store->HasKey("k"));
    }
}

// A store told to trust its memory for a while (the running game's profile) still shows its
// own writes at once; another connection's commit shows from the next check on.
TEST(KeyValueStoreReads, ARevalidationPeriodDelaysOnlyOtherConnectionsCommits) {
    TempDir dir;
    const auto file = dir / "store.db";
    auto game = KeyValueStore::Open(file);
    auto tool = KeyValueStore::Open(file);
    game->SetRevalidationPeriod(std::chrono::hours(1));
    ASSERT_TRUE(game->SetInt("coins", 10));
    EXPECT_EQ(game->GetInt("coins", 0), 10);
    EXPECT_EQ(game->GetString("name", "none"), "none");

    ASSERT_TRUE(tool->SetInt("coins", 500));
    ASSERT_TRUE(tool->SetString("name", "edited"));
    EXPECT_EQ(game->GetInt("coins", 0), 10) << "the other commit is not looked for yet";
    ASSERT_TRUE(game->SetInt("level", 3));
    EXPECT_EQ(game->GetInt("level", 0), 3);

    game->Revalidate();
    EXPECT_EQ(game->GetInt("coins", 0), 500);
    EXPECT_EQ(game->GetString("name", "none"), "edited");
    EXPECT_EQ(game->GetInt("level", 0), 3);

    // Its own later commits are not mistaken for another writer's: no reads are lost to them.
    ASSERT_TRUE(game->SetInt("coins", 501));
    game->Revalidate();
    EXPECT_EQ(game->GetInt("coins", 0), 501);
    EXPECT_EQ(tool->GetInt("coins", 0), 501);
}

// A write that fails (here the file may not grow, as on a full disk) leaves the file as it was;
// a key read before it reads what the file still holds, not the value that was not written.
TEST(KeyValueStoreReads, AFailedWriteLeavesTheStoredValueReadable) {
    const std::string big(64 * 1024, 'z');
    struct Case {
        const char* name;
        std::optional<std::string> before;  // none: the key is missing
    } cases[] = {{"missing key", std::nullopt}, {"key with a value", "small"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto store = KeyValueStore::Open(dir / "store.db");
        if (c.before) {
            ASSERT_TRUE(store->SetString("k", *c.before));
        }
        EXPECT_EQ(store->GetString("k", kNoString), c.before.value_or(kNoString));

        storetest::LogCapture quiet;
        EXPECT_FALSE(
            storetest::UnderFileSizeLimit(16 * 1024, [&] { return store->SetString("k", big); }));
        EXPECT_EQ(store->HasKey("k"), c.before.has_value());
        EXPECT_EQ(store->GetString("k", kNoString), c.before.value_or(kNoString));
    }
}

}  // namespace
