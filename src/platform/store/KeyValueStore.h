#pragma once
// Persistent key/value store of ints, floats and strings, on SQLite.
//
// Every set runs in its own transaction and is committed when the call returns, so a killed
// process loses nothing it has set (WAL journal, synchronous=NORMAL). Flush() adds
// durability against power loss. Nothing here throws: a SQLite error is logged with the key
// (never the value, which may be a secret) and the call falls back to the default.
//
// Reads are served from memory once a key has been read: the store remembers what each key it
// read holds (or that it is missing) and keeps that in step with its own sets and deletes, so a
// value read every frame costs a hash lookup, not an SQLite statement. A commit by another
// connection to the same file (another process, e.g. the prefs tool beside a running game) is
// noticed through SQLite's data_version, checked before a read from memory at most once per
// SetRevalidationPeriod(); when it changed, everything remembered is forgotten and read again.
//
// Threading: main thread only. The store holds one SQLite connection and cached statements
// without any locking; calling it from two threads at once is undefined.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

    /// All entries, sorted by key (byte order of the UTF-8 keys). Always read from the file.
    std::vector<Entry> List();

    /// How long a commit by another connection to the same file may go unseen by reads this
    /// store serves from memory. Zero (the default) asks SQLite before every such read, which
    /// keeps two stores on one file in step at the cost of one small statement per read.
    void SetRevalidationPeriod(std::chrono::milliseconds period) { revalidateEvery_ = period; }
    /// Forgets every remembered read if another connection committed to the file since the
    /// last check; the next reads go to the file.
    void Revalidate();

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

    enum Stmt { kGet, kSet, kDelete, kDeleteAll, kList, kDataVersion, kStmtCount };

    /// What a key held when last read or set: a missing key, or a row whose value is empty
    /// when it cannot be read as its type says (an int wider than 32 bits, an unknown type).
    struct Row {
        bool present = false;
        std::optional<Value> value;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    /// The row under key, from memory or else from the file; null if reading the file failed.
    const Row* Read(std::string_view key);
    std::optional<Row> Load(std::string_view key);
    void RevalidateIfDue();
    bool SetValue(std::string_view key, const Value& value);
    void LogError(std::string_view action, int rc);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[kStmtCount] = {};
    bool persistent_ = false;
    bool dirSynced_ = false;
    std::filesystem::path file_;
    std::filesystem::path movedAsideTo_;
    std::string problem_;
    std::string lastError_;

    // Rows read so far. Only keys that were read are remembered; a delete forgets its key, so
    // a queue of keys written once, read once and deleted leaves nothing behind.
    std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows_;
    std::optional<std::int64_t> dataVersion_;
    std::chrono::milliseconds revalidateEvery_{0};
    std::chrono::steady_clock::time_point lastRevalidation_{};

    friend class KeyValueStoreOpener;
};

}  // namespace eng
