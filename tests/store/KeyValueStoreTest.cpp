/*
 * Checks the key-value store through its public interface: typed reads and writes, listing,
 * deletion, flushing, two stores on one file, and what opening does with places and files it
 * cannot use. One table of cases pairs a write with the reads expected after it, and one helper
 * checks them, so the same rules run on an open file, after a reopen and in memory. Several tests
 * close a store before opening the next on the same file, since only the second open shows that
 * the data reached the disk. The damage tests spoil a file with a helper, keep its bytes, and
 * compare them with the copy that was moved aside.
 */
#include "platform/store/KeyValueStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <regex>

#include "store/StoreTestSupport.h"

namespace {

using eng::KeyValueStore;
using eng::ValueType;
using storetest::LogCapture;
using storetest::TempDir;
using ::testing::HasSubstr;

// Defaults no case writes, so a read that falls back to its default is told apart.
constexpr std::int32_t kIntDef = -777;
// Its bits are 0xc0f00000, which no float case stores, so the default also stands out when floats
// are compared as bits.
constexpr float kFloatDef = -7.5f;
const std::string kStringDef = "default";

// One write and everything the four read calls must then answer for a single key. At most one of
// the three optionals is filled, because a stored value reads back only through the getter of its
// own type.
struct TypeCase {
    const char* name;
    std::function<void(KeyValueStore&)> write;
    std::string key;  // read back after write
    // Kept apart from the optionals so that a read of the wrong type is not mistaken for a missing
    // key: after SetInt("a", 42) the key exists, yet GetFloat and GetString still give their
    // defaults.
    bool has;
    std::optional<std::int32_t> asInt;  // nullopt: the read must give its default
    // Held as bits because float equality is too loose and too strict here: -0.0f equals 0.0f, and
    // a NaN does not equal itself.
    std::optional<std::uint32_t> asFloatBits;
    // An empty optional and an optional holding "" differ: the first expects kStringDef, the
    // second expects the stored empty string.
    std::optional<std::string> asString;
};

// Builds the table anew on each call. The lambdas capture the local strings by value, since they
// run after this function has returned and a reference would dangle.
std::vector<TypeCase> TypeCases() {
    const std::string longKey(10000, 'k');
    // The explicit length keeps all three bytes; without it the string would end at the NUL and be
    // just "a".
    const std::string nulKey("a\0b", 3);
    // Five bytes: 'x', NUL, 'y', 0xff, 0xfe. The last two cannot occur in UTF-8, so a store that
    // validates or converts text would change the value.
    const std::string oddBytes("x\0y\xff\xfe", 5);
    return {
        {"missing key", [](KeyValueStore&) {}, "absent", false, {}, {}, {}},
        {"int", [](KeyValueStore& s) { s.SetInt("a", 42); }, "a", true, 42, {}, {}},
        {"int min",
         [](KeyValueStore& s) { s.SetInt("a", INT32_MIN); },
         "a",
         true,
         INT32_MIN,
         {},
         {}},
        {"int max",
         [](KeyValueStore& s) { s.SetInt("a", INT32_MAX); },
         "a",
         true,
         INT32_MAX,
         {},
         {}},
        {"float",
         [](KeyValueStore& s) { s.SetFloat("f", 0.1f); },
         "f",
         true,
         {},
         std::bit_cast<std::uint32_t>(0.1f),
         {}},
        {"float negative zero",
         [](KeyValueStore& s) { s.SetFloat("f", -0.0f); },
         "f",
         true,
         {},
         0x80000000u,
         {}},
        {"float NaN payload",
         [](KeyValueStore& s) { s.SetFloat("f", std::bit_cast<float>(0xffc12345u)); },
         "f",
         true,
         {},
         0xffc12345u,
         {}},
        {"float smallest denormal",
         [](KeyValueStore& s) { s.SetFloat("f", std::bit_cast<float>(1u)); },
         "f",
         true,
         {},
         1u,
         {}},
        {"float infinity",
         [](KeyValueStore& s) { s.SetFloat("f", -std::numeric_limits<float>::infinity()); },
         "f",
         true,
         {},
         0xff800000u,
         {}},
        {"string", [](KeyValueStore& s) { s.SetString("s", "x"); }, "s", true, {}, {}, "x"},
        {"empty string is a value, not a default",
         [](KeyValueStore& s) { s.SetString("s", ""); },
         "s",
         true,
         {},
         {},
         ""},
        {"string with NUL and non-UTF-8 bytes",
         [oddBytes](KeyValueStore& s) { s.SetString("s", oddBytes); },
         "s",
         true,
         {},
         {},
         oddBytes},
        {"string then int replaces type",
         [](KeyValueStore& s) {
             // Both sets use the same key, and all getters are checked afterwards, so an old
             // string left beside the new int would show up in GetString.
             s.SetString("k", "x");
             s.SetInt("k", 5);
         },
         "k",
         true,
         5,
         {},
         {}},
        {"int then float replaces type",
         [](KeyValueStore& s) {
             s.SetInt("k", 5);
             s.SetFloat("k", 2.5f);
         },
         "k",
         true,
         {},
         std::bit_cast<std::uint32_t>(2.5f),
         {}},
        {"float then string replaces type",
         [](KeyValueStore& s) {
             s.SetFloat("k", 2.5f);
             s.SetString("k", "later");
         },
         "k",
         true,
         {},
         {},
         "later"},
        {"keys are case-sensitive",
         [](KeyValueStore& s) { s.SetInt("Key", 1); },
         "key",
         false,
         {},
         {},
         {}},
        {"empty key", [](KeyValueStore& s) { s.SetInt("", 1); }, "", true, 1, {}, {}},
        {"null string_view is the empty key",
         [](KeyValueStore& s) { s.SetInt(std::string_view{}, 3); },
         "",
         true,
         3,
         {},
         {}},
        {"key with spaces",
         [](KeyValueStore& s) { s.SetInt("  two words ", 9); },
         "  two words ",
         true,
         9,
         {},
         {}},
        {"unicode key",
         [](KeyValueStore& s) { s.SetString("ключ-鍵-🙂", "ü"); },
         "ключ-鍵-🙂",
         true,
         {},
         {},
         "ü"},
        {"very long key",
         [longKey](KeyValueStore& s) { s.SetInt(longKey, 11); },
         longKey,
         true,
         11,
         {},
         {}},
        {"NUL inside a key does not cut it",
         [nulKey](KeyValueStore& s) {
             // The order matters: if keys were cut at the NUL, both sets would hit "a" and the
             // second would turn the 7 into 1.
             s.SetInt(nulKey, 7);
             s.SetInt("a", 1);
         },
         nulKey,
         true,
         7,
         {},
         {}},
        {"deleted key",
         [](KeyValueStore& s) {
             s.SetInt("gone", 1);
             s.DeleteKey("gone");
         },
         "gone",
         false,
         {},
         {},
         {}},
        {"every key deleted",
         [](KeyValueStore& s) {
             s.SetInt("gone", 1);
             s.DeleteAll();
         },
         "gone",
         false,
         {},
         {},
         {}},
    };
}

// Asks all three typed getters whatever the case stored. For the "int" case GetInt must give 42,
// GetFloat the bits of -7.5f and GetString "default". The checks are non-fatal, so one wrong read
// does not hide the others.
void ExpectReads(KeyValueStore& store, const TypeCase& c) {
    EXPECT_EQ(store.HasKey(c.key), c.has);
    EXPECT_EQ(store.GetInt(c.key, kIntDef), c.asInt.value_or(kIntDef));
    // Both sides are turned into bits, so the NaN payload 0xffc12345 and the sign of negative zero
    // must come back exactly.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(c.key, kFloatDef)),
              c.asFloatBits.value_or(std::bit_cast<std::uint32_t>(kFloatDef)));
    EXPECT_EQ(store.GetString(c.key, kStringDef), c.asString.value_or(kStringDef));
}

// Each case is read back from the open store, then again after reopening the file: the types
// and bits must survive the trip through SQLite, not just a cache.
TEST(KeyValueStore, TypeRulesHoldAndSurviveReopen) {
    for (const TypeCase& c : TypeCases()) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, because many cases share keys such as "a" and "k" and
        // would otherwise see each other's rows.
        TempDir dir;
        const auto file = dir / "store.db";
        {
            // The inner scope destroys this store before the file is opened again, so the second
            // round of reads cannot lean on its memory.
            auto store = KeyValueStore::Open(file);
            ASSERT_TRUE(store->IsPersistent());
            c.write(*store);
            ExpectReads(*store, c);
        }
        auto reopened = KeyValueStore::Open(file);
        ExpectReads(*reopened, c);
    }
}

// The same cases on a key the store had read (as missing) before the write: what it remembers
// of its reads must follow its own sets and deletes.
TEST(KeyValueStore, TypeRulesHoldForAKeyReadBeforeTheWrite) {
    for (const TypeCase& c : TypeCases()) {
        SCOPED_TRACE(c.name);
        auto store = KeyValueStore::OpenInMemory();
        // The write is null because ExpectReads does not call it. This round reads the key through
        // every getter while it is missing, so a remembered "missing" that outlives the write
        // below would fail the second round.
        ExpectReads(*store, {"missing", nullptr, c.key, false, {}, {}, {}});
        c.write(*store);
        ExpectReads(*store, c);
    }
}

TEST(KeyValueStore, ListIsSortedByKeyWithTypes) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("b", 2);
    store->SetString("a", "text");
    store->SetFloat("B", 1.5f);
    store->SetInt("aa", 3);
    store->SetString("", "empty key");
    store->SetInt("b", 20);  // overwriting must not duplicate the entry

    // The order is by byte value: the empty key first, then 'B' (0x42) before 'a' (0x61), then "a"
    // before the longer "aa", then 'b' (0x62). A case-insensitive sort would put "B" elsewhere.
    const std::vector<KeyValueStore::Entry> expected = {
        {"", std::string("empty key")}, {"B", 1.5f},
        {"a", std::string("text")},     {"aa", std::int32_t{3}},
        {"b", std::int32_t{20}},
    };
    const auto list = store->List();
    // Must be fatal: the loop below indexes both lists with the same counter and would run past
    // the end of the expected one if the listing were longer.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].key, expected[i].key);
        EXPECT_EQ(list[i].value, expected[i].value) << list[i].key;
    }
    // Indexes 1 to 3 are "B", "a" and "aa" in the order above, one entry of each type.
    EXPECT_EQ(list[1].Type(), ValueType::Float);
    EXPECT_EQ(list[2].Type(), ValueType::String);
    EXPECT_EQ(list[3].Type(), ValueType::Int);
}

TEST(KeyValueStore, DeleteAllEmptiesTheFileAndLeavesItUsable) {
    TempDir dir;
    const auto file = dir / "store.db";
    {
        // Closed at the end of this scope, so the reopen below tells rows deleted from the file
        // from rows only forgotten in memory.
        auto store = KeyValueStore::Open(file);
        store->SetInt("i", 1);
        store->SetFloat("f", 1.0f);
        store->SetString("s", "x");
        EXPECT_TRUE(store->DeleteAll());
        for (const char* key : {"i", "f", "s"}) EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_TRUE(store->List().empty());
    }
    auto store = KeyValueStore::Open(file);
    EXPECT_TRUE(store->List().empty());
    store->SetInt("i", 2);
    EXPECT_EQ(store->GetInt("i", 0), 2);
}

// After Flush the values are in the database file itself, not only in its WAL: the main file
// copied alone must hold them.
TEST(KeyValueStore, FlushMovesCommittedValuesIntoTheMainFile) {
    TempDir dir;
    const auto file = dir / "store.db";
    // Stays open while the file is copied, so a checkpoint made on closing cannot stand in for the
    // one Flush must do.
    auto store = KeyValueStore::Open(file);
    store->SetInt("coins", 1234);
    store->SetString("name", "player");
    ASSERT_TRUE(store->Flush());

    const auto copy = dir / "copy.db";
    // Copies the main file without its -wal; a value still waiting there would be missing from the
    // copy.
    std::filesystem::copy_file(file, copy);
    auto fromCopy = KeyValueStore::Open(copy);
    EXPECT_EQ(fromCopy->GetInt("coins", 0), 1234);
    EXPECT_EQ(fromCopy->GetString("name"), "player");
    // A store in memory has no file to move values into, and its Flush reports false.
    EXPECT_FALSE(KeyValueStore::OpenInMemory()->Flush());
}

TEST(KeyValueStore, TwoStoresOnOneFileSeeEachOthersCommits) {
    TempDir dir;
    auto first = KeyValueStore::Open(dir / "store.db");
    auto second = KeyValueStore::Open(dir / "store.db");
    // Both must really be on the file: a store that had fallen back to memory would keep its
    // values to itself.
    ASSERT_TRUE(first->IsPersistent());
    ASSERT_TRUE(second->IsPersistent());
    first->SetInt("x", 1);
    EXPECT_EQ(second->GetInt("x", 0), 1);
    second->SetInt("x", 2);
    // The first store wrote 1 under this key itself, so answering from its own memory without
    // noticing the other commit would give 1 here.
    EXPECT_EQ(first->GetInt("x", 0), 2);
    // Opening a file that another store holds open must not count as damage.
    EXPECT_TRUE(first->MovedAsideTo().empty());
    EXPECT_TRUE(second->MovedAsideTo().empty());
}

// A place where no database can live, or where one would hang or fail every write: the store
// runs in memory, says so once with the reason, and leaves the place exactly as it was.
TEST(KeyValueStore, UnusablePlaceFallsBackToMemory) {
    // The prepare step makes the obstacle, and the cause is a piece of text that must appear in
    // the reported problem.
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> prepare;
        std::string file;   // store file, relative to the directory
        std::string cause;  // in Problem()
    } cases[] = {
        {"parent is a plain file",
         [](const TempDir& d) { storetest::WriteAll(d / "plain", "not a directory"); },
         "plain/store.db", "plain/store.db"},
        {"database is a directory",
         [](const TempDir& d) { std::filesystem::create_directory(d / "store.db"); }, "store.db",
         "is a directory, not a regular file"},
        // Opening a FIFO blocks until a writer comes: the program would hang at start.
        {"database is a FIFO",
         [](const TempDir& d) { ASSERT_EQ(mkfifo((d / "store.db").c_str(), 0600), 0); }, "store.db",
         "is a FIFO, not a regular file"},
        {"-wal is a FIFO",
         [](const TempDir& d) {
             // The temporary store is closed at the end of this statement. That has to happen
             // first: SQLite removes the -wal when the last connection closes, and mkfifo fails if
             // the name is still taken.
             KeyValueStore::Open(d / "store.db")->SetInt("kept", 1);
             ASSERT_EQ(mkfifo((d / "store.db-wal").c_str(), 0600), 0);
         },
         "store.db", "store.db-wal' is a FIFO"},
        // SQLite opens the file but fails every later write.
        {"-shm is a directory",
         [](const TempDir& d) {
             KeyValueStore::Open(d / "store.db")->SetInt("kept", 1);
             std::filesystem::create_directory(d / "store.db-shm");
         },
         "store.db", "store.db-shm' is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.prepare(dir);
        // Taken after the obstacle is in place and before the store is opened, so that any file
        // the store adds, renames or removes shows up in the comparison at the end.
        const std::vector<std::string> before = dir.Entries();
        // Only a regular file is read: reading the FIFO would block the test. An empty result
        // means there are no bytes to compare later.
        const std::string bytesBefore = std::filesystem::is_regular_file(dir / "store.db")
                                            ? storetest::ReadAll(dir / "store.db")
                                            : "";
        LogCapture log;
        auto store = KeyValueStore::Open(dir / c.file);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->MovedAsideTo().empty());
        EXPECT_THAT(store->Problem(), HasSubstr(c.cause));
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(log.Lines("error").size(), 1u);
        EXPECT_THAT(log.Lines("error")[0], HasSubstr(store->Problem()));
        EXPECT_TRUE(log.Lines("warning").empty());
        EXPECT_TRUE(store->SetString("k", "v"));
        EXPECT_EQ(store->GetString("k"), "v");
        // Closes the store before the directory is looked at, so that files left behind by closing
        // are caught too.
        store.reset();
        EXPECT_EQ(dir.Entries(), before);
        if (!bytesBefore.empty()) {
            EXPECT_EQ(storetest::ReadAll(dir / "store.db"), bytesBefore);
        }
    }
}

// A file this user may not write would be opened read-only by SQLite, failing every set. The
// check runs in a child as the user nobody, since root may write any file.
TEST(KeyValueStore, ReadOnlyFileFallsBackToMemory) {
    TempDir dir;
    // Creates a valid database and closes it at once, so the file permission is the only thing in
    // the way of the open below.
    KeyValueStore::Open(dir / "store.db")->SetInt("kept", 1);
    // The folder is writable (the -wal and -shm can be made), only the file is not.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(dir / "store.db", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, since after setuid the process no longer has the right to
        // change it. A run that is not root skips both calls and tests as its own user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // The child leaves through _exit on every path, so it does not return into the test runner
        // or run the destructor of its copy of the directory. The outcome travels in the exit
        // status.
        auto store = KeyValueStore::Open(dir / "store.db");
        if (store->IsPersistent()) _exit(1);
        _exit(store->Problem().find("read-only") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened for writing, 2: another reason, 3: no user";
}

// A full disk (simulated by a file size limit) makes sets fail without throwing; the log
// names the key and never the value; what was committed before stays readable, and the store
// recovers once there is room again.
TEST(KeyValueStore, WriteErrorsAreLoggedWithoutValues) {
    TempDir dir;
    auto store = KeyValueStore::Open(dir / "store.db");
    ASSERT_TRUE(store->SetInt("before", 1));

    // The value is 65543 bytes against a limit of 16384, so it cannot fit. The prefix is what the
    // log is searched for.
    const std::string secret = "s3cr3t-" + std::string(64 * 1024, 'z');
    {
        LogCapture log;
        const bool failed = storetest::UnderFileSizeLimit(16 * 1024, [&] {
            // Stops at the first failed set, which is why exactly one error line is expected
            // below.
            for (int i = 0; i < 8; ++i)
                if (!store->SetString("big", secret)) return true;
            return false;
        });
        ASSERT_TRUE(failed);
        const auto errors = log.Lines("error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("\"big\""));
        EXPECT_THAT(errors[0], ::testing::Not(HasSubstr("s3cr3t")));
    }
    EXPECT_EQ(store->GetInt("before", 0), 1);
    // The failed sets must leave no trace of the key, not even part of the value.
    EXPECT_EQ(store->GetString("big", "none"), "none");
    EXPECT_TRUE(store->SetString("after", "ok"));
    EXPECT_EQ(store->GetString("after"), "ok");
}

// --- Damaged files -------------------------------------------------------------------------

void WriteGarbage(const std::filesystem::path& file) {
    // The file does not begin with SQLite's header string, so it is not recognised as a database.
    // The bytes that follow come from a fixed formula, so each run writes the same 5023 bytes.
    std::string bytes = "this is not a database\n";
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
    storetest::WriteAll(file, bytes);
    // Gives the damaged file a companion, so the test can check that the -wal moves along with it.
    storetest::WriteAll(std::filesystem::path(file.string() + "-wal"), "stale log bytes");
}

// Makes a sound SQLite database whose table has the name the store uses but other columns, so the
// file can be told apart only by its schema.
void WriteForeignSchema(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries(a, b); INSERT INTO entries VALUES(1, 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void WriteNewerSchema(const std::filesystem::path& file) {
    // Starts from a valid store file, closed at the end of the statement, so that the raised
    // version number is the only thing wrong with it.
    KeyValueStore::Open(file)->SetInt("kept", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Fills a store, closes it (checkpointing the WAL into the file), then scribbles over a
// b-tree page past the header.
void WriteDamagedPage(const std::filesystem::path& file) {
    {
        auto store = KeyValueStore::Open(file);
        // 400 values of 100 bytes make at least 40000 bytes, enough for more than the four pages
        // of 4096 bytes that the check below requires.
        for (int i = 0; i < 400; ++i)
            store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    std::string bytes = storetest::ReadAll(file);
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Overwrites bytes 8192 to 12287, the third page of 4096. The first page with the header stays
    // intact, so the file still looks like a database and the damage lies deeper.
    for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xab);
    storetest::WriteAll(file, bytes);
}

struct DamageCase {
    const char* name;
    void (*damage)(const std::filesystem::path&);
};

TEST(KeyValueStore, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    const DamageCase cases[] = {
        {"not a database", WriteGarbage},
        {"foreign schema", WriteForeignSchema},
        {"newer schema version", WriteNewerSchema},
        {"damaged page", WriteDamagedPage},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "store.db";
        c.damage(file);
        // Read before the store is opened, because opening moves the file away and puts a new one
        // under its name.
        const std::string damagedBytes = storetest::ReadAll(file);
        const std::filesystem::path walFile = file.string() + "-wal";
        const bool hadWal = std::filesystem::exists(walFile);
        const std::string walBytes = hadWal ? storetest::ReadAll(walFile) : "";

        // Declared outside the scope below because the copy is examined after the store has
        // closed.
        std::filesystem::path moved;
        {
            LogCapture log;
            auto store = KeyValueStore::Open(file);
            moved = store->MovedAsideTo();
            ASSERT_FALSE(moved.empty());
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_TRUE(store->List().empty());
            EXPECT_TRUE(store->SetInt("fresh", 5));

            const auto warnings = log.Lines("warning");
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr("'" + moved.string() + "'"));
            EXPECT_TRUE(log.Lines("error").empty());
        }
        // The whole name must match: the suffix is eight digits, a T and six digits, with nothing
        // after it. Each case has its own directory, so no earlier copy can take the name.
        EXPECT_TRUE(std::regex_match(moved.filename().string(),
                                     std::regex(R"(store\.db\.corrupt-\d{8}T\d{6})")))
            << moved;
        EXPECT_EQ(moved.parent_path(), dir.path());
        EXPECT_EQ(storetest::ReadAll(moved), damagedBytes);
        if (hadWal) {
            // The moved log carries the new name plus "-wal", the name under which SQLite looks
            // for the log of the moved file.
            EXPECT_EQ(storetest::ReadAll(moved.string() + "-wal"), walBytes);
        }

        // The fresh file is healthy: reopening keeps the new value and moves nothing.
        auto reopened = KeyValueStore::Open(file);
        EXPECT_TRUE(reopened->MovedAsideTo().empty());
        EXPECT_EQ(reopened->GetInt("fresh", 0), 5);
    }
}

// A second damaged file within the same second must not overwrite the first copy.
TEST(KeyValueStore, RepeatedDamageKeepsEveryCopy) {
    TempDir dir;
    const auto file = dir / "store.db";
    std::vector<std::filesystem::path> copies;
    for (const char* content : {"first garbage", "second garbage"}) {
        // In the second round this overwrites the fresh database that the first open left under
        // the same name.
        storetest::WriteAll(file, std::string(content) + std::string(600, '#'));
        LogCapture log;
        // The temporary store is closed when the statement ends, before the next round writes over
        // the file.
        copies.push_back(KeyValueStore::Open(file)->MovedAsideTo());
    }
    // The two opens normally fall within one second, so a name built from the time alone would be
    // the same for both.
    ASSERT_NE(copies[0], copies[1]);
    EXPECT_THAT(storetest::ReadAll(copies[0]), ::testing::StartsWith("first garbage"));
    EXPECT_THAT(storetest::ReadAll(copies[1]), ::testing::StartsWith("second garbage"));
}

}  // namespace
