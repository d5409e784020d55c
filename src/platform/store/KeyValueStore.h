#pragma once
// Persistent key/value store of ints, floats and strings, on SQLite.
//
// Every set runs in its own transaction and is committed when the call returns, so a killed
// process loses nothing it has set (WAL journal, synchronous=NORMAL). Flush() adds
// durability against power loss. Nothing here throws: a SQLite error is logged with the key
// (never the value, which may be a secret) and the call falls back to the default.
//
// Threading: main thread only. The store holds one SQLite connection and cached statements
// without any locking; calling it from two threads at once is undefined.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// The type tag stored with each value. The numbers are written to disk: never renumber.
enum class ValueType : std::int32_t { Int = 1, Float = 2, String = 3 };

/// "int", "float" or "string".
const char* ValueTypeName(ValueType type);

class KeyValueStore {
  public:
    /// A stored value; the alternative's index follows ValueType (Int, Float, String).
    using Value = std::variant<std::int32_t, float, std::string>;

    /// The value as a person would type it: "12", "0.5", or the text itself.
    static std::string ValueText(const Value& value);

    struct Entry {
        std::string key;
        Value value;
        ValueType Type() const { return static_cast<ValueType>(value.index() + 1); }
    };

    /// Opens or creates the store file. Never returns null and never throws.
    ///
    /// Damage is judged on the database as SQLite reads it, with its -wal applied: a main
    /// file left halfway through a checkpoint (process killed, disk full) is healthy together
    /// with its -wal and is kept. A damaged database (not a database, failing quick_check, or
    /// with an unusable schema) is moved aside as a set, the file and its -wal/-shm/-journal
    /// byte for byte as found, to "<file>.corrupt-<UTC yyyymmddTHHMMSS>[-n]" (+ suffix), and
    /// the store starts empty.
    ///
    /// A place that cannot hold the store (no directory, no permission, the file or a side
    /// file not a regular file, a read-only file, a full disk) is left untouched and the
    /// store lives in memory for this session: IsPersistent() is false and Problem() says why.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

    /// A store that lives only as long as the object (tests, fallbacks).
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The value under key if it was last set with the same type, else def.
    std::int32_t GetInt(std::string_view key, std::int32_t def = 0);
    float GetFloat(std::string_view key, float def = 0.0f);
    std::string GetString(std::string_view key, std::string def = {});

    /// Replaces the value and type under key; committed when the call returns. Floats read
    /// back bit-exact (NaN payloads and -0 included). Returns false if SQLite failed (logged).
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    /// True if key holds a value of any type.
    bool HasKey(std::string_view key);
    /// Removes key; removing a missing key is not an error.
    bool DeleteKey(std::string_view key);
    /// Removes every key.
    bool DeleteAll();

    /// Makes everything set so far durable against power loss (a full WAL checkpoint, which
    /// syncs the log and the database file). Costs a few milliseconds: call it at save points,
    /// not per frame. Returns false if the checkpoint could not complete (logged).
    bool Flush();

    /// All entries, sorted by key (byte order of the UTF-8 keys).
    std::vector<Entry> List();

    /// False when the store fell back to memory and nothing will be kept.
    bool IsPersistent() const { return persistent_; }
    /// Why Open fell back to memory, for the person at the screen ("cannot use '<file>'
    /// (...)"); empty when it did not.
    const std::string& Problem() const { return problem_; }
    /// The file given to Open (empty for OpenInMemory).
    const std::filesystem::path& File() const { return file_; }
    /// The last read or write error, as logged ("writing key \"k\" failed: database or
    /// disk is full (code 13)"); empty while there was none.
    const std::string& LastError() const { return lastError_; }
    /// Where a damaged file was moved to by Open, or empty if none was.
    const std::filesystem::path& MovedAsideTo() const { return movedAsideTo_; }

  private:
    KeyValueStore() = default;

    enum Stmt { kGet, kHas, kSet, kDelete, kDeleteAll, kList, kStmtCount };

    sqlite3_stmt* Lookup(std::string_view key, ValueType type);
    bool SetValue(std::string_view key, ValueType type, std::int64_t intValue,
                  std::string_view textValue);
    void LogError(std::string_view action, int rc);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[kStmtCount] = {};
    bool persistent_ = false;
    bool dirSynced_ = false;
    std::filesystem::path file_;
    std::filesystem::path movedAsideTo_;
    std::string problem_;
    std::string lastError_;

    friend class KeyValueStoreOpener;
};

}  // namespace eng
