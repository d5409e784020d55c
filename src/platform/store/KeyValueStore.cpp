#include "platform/store/KeyValueStore.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/store/AtomicFile.h"

namespace eng {

namespace {

constexpr int kSchemaVersion = 1;

// Floats are kept as their 32-bit pattern in an INTEGER: a REAL column would turn NaN into
// NULL and may store -0.0 as the integer 0.
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS entries("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value NOT NULL,"
    " CHECK ((type = 3 AND typeof(value) = 'text') OR"
    "        (type IN (1, 2) AND typeof(value) = 'integer'))"
    ") WITHOUT ROWID";

constexpr const char* kStmtSql[] = {
    "SELECT type, value FROM entries WHERE key = ?1",
    "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM entries WHERE key = ?1",
    "DELETE FROM entries",
    "SELECT key, type, value FROM entries ORDER BY key",
    // Changes when another connection commits to the file, never for this one's own commits.
    "PRAGMA data_version",
};

// Keys go to the log quoted and escaped, and cut short: they are written by game code, but a
// runaway key should not flood the log.
std::string KeyForLog(std::string_view key) {
    constexpr std::size_t kMax = 80;
    if (key.size() <= kMax) return fmt::format("{:?}", key);
    return fmt::format("{:?}... ({} bytes)", key.substr(0, kMax), key.size());
}

// sqlite3_bind_text reads a null pointer as SQL NULL, and an empty string_view may carry one.
const char* NonNull(std::string_view s) {
    return s.data() ? s.data() : "";
}

// Resets and unbinds a statement when the caller is done with its row, so that no stale
// pointer to a caller's string stays bound.
struct StmtScope {
    sqlite3_stmt* stmt;
    ~StmtScope() {
        if (stmt) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
    return buf;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

struct MoveResult {
    std::filesystem::path movedTo;  // empty if the main file was not moved
    std::string error;              // empty on full success
};

// Moves file and its SQLite side files to "<file>.corrupt-<stamp>[-n]". The side files must
// follow the main file: a stale -wal left behind would be replayed into the fresh database.
MoveResult MoveAside(const std::filesystem::path& file) {
    MoveResult result;
    std::filesystem::path base = file;
    base += ".corrupt-" + UtcStamp();
    std::filesystem::path target = base;
    for (int n = 1; Exists(target); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        result.error = fmt::format("cannot move '{}' aside: {}", file.string(), ec.message());
        return result;
    }
    result.movedTo = target;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = file, to = target;
        from += suffix;
        to += suffix;
        if (!Exists(from)) continue;
        std::filesystem::rename(from, to, ec);
        if (ec && result.error.empty())
            result.error = fmt::format("cannot move '{}' aside: {}", from.string(), ec.message());
    }
    std::string syncError;
    SyncDirectory(file.has_parent_path() ? file.parent_path() : ".", &syncError);
    return result;
}

const char* KindName(std::filesystem::file_type type) {
    using T = std::filesystem::file_type;
    switch (type) {
        case T::directory:
            return "a directory";
        case T::fifo:
            return "a FIFO";
        case T::socket:
            return "a socket";
        case T::character:
            return "a character device";
        case T::block:
            return "a block device";
        default:
            return "not a file";
    }
}

}  // namespace

std::string KeyValueStore::ValueText(const Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    return std::get<std::string>(value);
}

const char* ValueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
    }
    return "unknown";
}

// Opening is a sequence of checks, each of which can find the file damaged (move it aside,
// start over) or the place unusable (keep the file, fall back to memory). Telling the two
// apart matters: a healthy file in a read-only or full directory must never be moved.
class KeyValueStoreOpener {
  public:
    enum class Outcome { Ok, Damaged, Unusable };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };

    static Attempt Attach(KeyValueStore& store, const char* name) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(
            name, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        store.db_ = db;  // closed by Detach even when opening failed
        if (rc != SQLITE_OK) return Fail(Outcome::Unusable, db, rc, "open");
        sqlite3_extended_result_codes(db, 1);
        // Another instance of the program may hold the write lock for a moment.
        sqlite3_busy_timeout(db, 2000);
        // SQLite quietly opens a file it may not write read-only; every set would then fail.
        if (sqlite3_db_readonly(db, "main") == 1)
            return {Outcome::Unusable, "the file is read-only for this user"};

        // The checks read the database with its -wal applied, as every later read will: a
        // main file caught halfway through a checkpoint is inconsistent alone but healthy
        // with its -wal. Until the checks pass, closing must not checkpoint the -wal into
        // the file or delete it, so that a damaged set is moved aside as it was found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (Attempt a = QuickCheck(db); a.outcome != Outcome::Ok) return a;
        bool fresh = false;
        if (Attempt a = CheckSchema(db, &fresh); a.outcome != Outcome::Ok) return a;
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

        std::string mode;
        rc = QueryText(db, "PRAGMA journal_mode=WAL", &mode);
        if (rc != SQLITE_OK) return Fail(Classify(rc), db, rc, "journal_mode");
        if (mode != "wal" && mode != "memory")
            spdlog::warn("KeyValueStore: '{}' runs in journal mode '{}' instead of WAL", name,
                         mode);
        rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=1048576",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(Classify(rc), db, rc, "synchronous");

        if (fresh) {
            std::string create = fmt::format("BEGIN IMMEDIATE; {}; PRAGMA user_version={}; COMMIT",
                                             kCreateSql, kSchemaVersion);
            rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                Attempt a = Fail(ClassifySchema(rc), db, rc, "create table");
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                return a;
            }
        }
        for (int i = 0; i < KeyValueStore::kStmtCount; ++i) {
            rc = sqlite3_prepare_v3(db, kStmtSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                                    &store.stmts_[i], nullptr);
            if (rc != SQLITE_OK) return Fail(ClassifySchema(rc), db, rc, "prepare");
        }
        return {};
    }

    // The database and its side files must be regular files (or symbolic links to them): SQLite
    // blocks for ever opening a FIFO, and a -shm that is a directory fails every later write
    // while the open itself succeeds.
    static Attempt CheckFileKinds(const std::filesystem::path& file) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::filesystem::path p = file;
            p += suffix;
            std::error_code ec;
            const auto type = std::filesystem::status(p, ec).type();
            if (type == std::filesystem::file_type::not_found ||
                type == std::filesystem::file_type::regular)
                continue;
            return {Outcome::Unusable, fmt::format("'{}' is {}, not a regular file", p.string(),
                                                   ec ? ec.message().c_str() : KindName(type))};
        }
        return {};
    }

    static void Detach(KeyValueStore& store) {
        for (sqlite3_stmt*& s : store.stmts_) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        sqlite3_close_v2(store.db_);
        store.db_ = nullptr;
    }

  private:
    static Outcome Classify(int rc) {
        int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Damaged
                                                                     : Outcome::Unusable;
    }
    // While creating or preparing against an existing schema, a plain SQL error means the
    // schema is not ours (e.g. a view named like our table).
    static Outcome ClassifySchema(int rc) {
        return (rc & 0xff) == SQLITE_ERROR ? Outcome::Damaged : Classify(rc);
    }

    // The system's own word ("No space left on device") says more than "disk I/O error".
    static Attempt Fail(Outcome outcome, sqlite3* db, int rc, const char* step) {
        const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int err = db ? sqlite3_system_errno(db) : 0;
        if (err == 0) return {outcome, fmt::format("{}: {} (code {})", step, msg, rc)};
        return {outcome, fmt::format("{}: {} (code {}: {})", step, msg, rc,
                                     std::error_code(err, std::generic_category()).message())};
    }

    // Runs a statement and keeps the first column of its first row.
    static int QueryText(sqlite3* db, const char* sql, std::string* out) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            *out = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out->clear();
            rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        return rc;
    }

    static Attempt QuickCheck(sqlite3* db) {
        std::string result;
        int rc = QueryText(db, "PRAGMA quick_check", &result);
        if (rc != SQLITE_OK) return Fail(Classify(rc), db, rc, "quick_check");
        if (result != "ok") return {Outcome::Damaged, "quick_check: " + result};
        return {};
    }

    static Attempt CheckSchema(sqlite3* db, bool* fresh) {
        std::string version;
        int rc = QueryText(db, "PRAGMA user_version", &version);
        if (rc != SQLITE_OK) return Fail(Classify(rc), db, rc, "user_version");
        if (std::atoi(version.c_str()) > kSchemaVersion)
            return {Outcome::Damaged, "schema version " + version + " is newer than this program"};

        std::string kind;
        rc = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'entries'", &kind);
        if (rc != SQLITE_OK) return Fail(Classify(rc), db, rc, "schema");
        *fresh = kind.empty();
        if (*fresh) return {};
        if (kind != "table") return {Outcome::Damaged, "schema: 'entries' is a " + kind};

        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA table_info(entries)", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return Fail(Classify(rc), db, rc, "table_info");
        std::string columns;
        bool keyIsPrimary = false;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            std::string n = name ? name : "";
            if (n == "key") keyIsPrimary = sqlite3_column_int(stmt, 5) == 1;
            columns += (columns.empty() ? "" : ",") + n;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return Fail(Classify(rc), db, rc, "table_info");
        if (columns != "key,type,value" || !keyIsPrimary)
            return {Outcome::Damaged, "schema: unexpected columns (" + columns + ")"};
        return {};
    }
};

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    using Opener = KeyValueStoreOpener;
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->file_ = file;

    Opener::Attempt attempt = Opener::CheckFileKinds(file);
    if (attempt.outcome == Opener::Outcome::Ok) attempt = Opener::Attach(*store, file.c_str());
    if (attempt.outcome == Opener::Outcome::Damaged) {
        Opener::Detach(*store);
        MoveResult moved = MoveAside(file);
        if (!moved.movedTo.empty()) {
            store->movedAsideTo_ = moved.movedTo;
            spdlog::warn(
                "KeyValueStore: damaged store file ({}) moved aside to '{}'; starting from "
                "defaults",
                attempt.reason, moved.movedTo.string());
        }
        if (moved.error.empty()) {
            attempt = Opener::Attach(*store, file.c_str());
        } else {
            attempt = {Opener::Outcome::Unusable, attempt.reason + "; " + moved.error};
        }
    }
    if (attempt.outcome == Opener::Outcome::Ok) {
        store->persistent_ = true;
        return store;
    }

    Opener::Detach(*store);
    store->problem_ = fmt::format("cannot use '{}' ({})", file.string(), attempt.reason);
    spdlog::error(
        "KeyValueStore: {}; settings live in memory for this session and will not be kept",
        store->problem_);
    attempt = Opener::Attach(*store, ":memory:");
    if (attempt.outcome != Opener::Outcome::Ok) {
        Opener::Detach(*store);
        spdlog::error(
            "KeyValueStore: in-memory store failed too ({}); every read gives its "
            "default",
            attempt.reason);
    }
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    KeyValueStoreOpener::Attempt attempt = KeyValueStoreOpener::Attach(*store, ":memory:");
    if (attempt.outcome != KeyValueStoreOpener::Outcome::Ok) {
        KeyValueStoreOpener::Detach(*store);
        spdlog::error("KeyValueStore: in-memory store failed ({}); every read gives its default",
                      attempt.reason);
    }
    return store;
}

KeyValueStore::~KeyValueStore() {
    KeyValueStoreOpener::Detach(*this);
}

void KeyValueStore::LogError(std::string_view action, int rc) {
    lastError_ = fmt::format("{} failed: {} (code {})", action,
                             db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc), rc);
    spdlog::error("KeyValueStore: {}", lastError_);
}

namespace {

// The stored type tag decides which read a value answers; a value its tag cannot hold (an
// int beyond 32 bits, float bits beyond 32, the wrong kind of column) answers none.
std::optional<KeyValueStore::Value> RowValue(sqlite3_stmt* s) {
    const int column = sqlite3_column_type(s, 1);
    const std::int64_t n = sqlite3_column_int64(s, 1);
    switch (static_cast<ValueType>(sqlite3_column_int(s, 0))) {
        case ValueType::Int:
            if (column != SQLITE_INTEGER || n < std::numeric_limits<std::int32_t>::min() ||
                n > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return static_cast<std::int32_t>(n);
        case ValueType::Float:
            if (column != SQLITE_INTEGER || n < 0 || n > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
            return std::bit_cast<float>(static_cast<std::uint32_t>(n));
        case ValueType::String: {
            if (column != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            return std::string(text ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyValueStore::Row> KeyValueStore::Load(std::string_view key) {
    sqlite3_stmt* s = stmts_[kGet];
    if (!s) return std::nullopt;
    StmtScope scope{s};
    sqlite3_bind_text64(s, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return Row{true, RowValue(s)};
    if (rc == SQLITE_DONE) return Row{};
    LogError("reading key " + KeyForLog(key), rc);
    return std::nullopt;
}

void KeyValueStore::Revalidate() {
    sqlite3_stmt* s = stmts_[kDataVersion];
    if (!s) return;
    StmtScope scope{s};
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) {
        // Not knowing whether another connection wrote means trusting nothing remembered.
        LogError("checking the file for other writers", rc);
        rows_.clear();
        dataVersion_.reset();
        return;
    }
    const std::int64_t version = sqlite3_column_int64(s, 0);
    if (dataVersion_ != version) rows_.clear();
    dataVersion_ = version;
}

// Only a file can have other writers; a store in memory is its only connection.
void KeyValueStore::RevalidateIfDue() {
    if (!persistent_) return;
    const auto now = std::chrono::steady_clock::now();
    if (revalidateEvery_.count() > 0 && dataVersion_ && now - lastRevalidation_ < revalidateEvery_)
        return;
    lastRevalidation_ = now;
    Revalidate();
}

const KeyValueStore::Row* KeyValueStore::Read(std::string_view key) {
    RevalidateIfDue();
    if (auto it = rows_.find(key); it != rows_.end()) return &it->second;
    std::optional<Row> row = Load(key);
    if (!row) return nullptr;  // a failed read is not remembered
    return &rows_.emplace(std::string(key), std::move(*row)).first->second;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t def) {
    const Row* row = Read(key);
    const auto* v = row && row->value ? std::get_if<std::int32_t>(&*row->value) : nullptr;
    return v ? *v : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) {
    const Row* row = Read(key);
    const auto* v = row && row->value ? std::get_if<float>(&*row->value) : nullptr;
    return v ? *v : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string def) {
    const Row* row = Read(key);
    const auto* v = row && row->value ? std::get_if<std::string>(&*row->value) : nullptr;
    return v ? *v : def;
}

// A set that SQLite committed is what the file now holds under key; one that failed leaves
// the file's value unknown here, so the key is forgotten and read again.
bool KeyValueStore::SetValue(std::string_view key, const Value& value) {
    sqlite3_stmt* s = stmts_[kSet];
    if (!s) return false;
    StmtScope scope{s};
    const auto type = static_cast<ValueType>(value.index() + 1);
    sqlite3_bind_text64(s, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(s, 2, static_cast<int>(type));
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text64(s, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else if (const auto* f = std::get_if<float>(&value))
        sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
    else
        sqlite3_bind_int64(s, 3, std::get<std::int32_t>(value));
    const int rc = sqlite3_step(s);
    auto it = rows_.find(key);
    if (rc == SQLITE_DONE) {
        if (it != rows_.end()) it->second = Row{true, value};
        return true;
    }
    if (it != rows_.end()) rows_.erase(it);
    LogError("writing key " + KeyForLog(key), rc);
    return false;
}

bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    return SetValue(key, value);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return SetValue(key, value);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return SetValue(key, std::string(value));
}

bool KeyValueStore::HasKey(std::string_view key) {
    const Row* row = Read(key);
    return row && row->present;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* s = stmts_[kDelete];
    if (!s) return false;
    StmtScope scope{s};
    if (auto it = rows_.find(key); it != rows_.end()) rows_.erase(it);
    sqlite3_bind_text64(s, 1, NonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return true;
    LogError("deleting key " + KeyForLog(key), rc);
    return false;
}

bool KeyValueStore::DeleteAll() {
    sqlite3_stmt* s = stmts_[kDeleteAll];
    if (!s) return false;
    StmtScope scope{s};
    rows_.clear();
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return true;
    LogError("deleting all keys", rc);
    return false;
}

bool KeyValueStore::Flush() {
    if (!db_ || !persistent_) return false;
    int logFrames = 0, checkpointed = 0;
    int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &checkpointed);
    if (rc != SQLITE_OK) {
        spdlog::error("KeyValueStore: flushing '{}' failed: {} (code {})", file_.string(),
                      sqlite3_errmsg(db_), rc);
        return false;
    }
    // SQLite syncs the file but not the directory entry of a file it has just created.
    if (!dirSynced_) {
        std::string error;
        if (!SyncDirectory(file_.has_parent_path() ? file_.parent_path() : ".", &error)) {
            spdlog::error("KeyValueStore: flushing '{}' failed: {}", file_.string(), error);
            return false;
        }
        dirSynced_ = true;
    }
    return true;
}

std::vector<KeyValueStore::Entry> KeyValueStore::List() {
    std::vector<Entry> entries;
    sqlite3_stmt* s = stmts_[kList];
    if (!s) return entries;
    StmtScope scope{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        const int type = sqlite3_column_int(s, 1);
        const std::int64_t n = sqlite3_column_int64(s, 2);
        switch (static_cast<ValueType>(type)) {
            case ValueType::Int:
                entries.push_back({std::move(key), static_cast<std::int32_t>(n)});
                break;
            case ValueType::Float:
                entries.push_back(
                    {std::move(key), std::bit_cast<float>(static_cast<std::uint32_t>(n))});
                break;
            case ValueType::String: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                entries.push_back(
                    {std::move(key), std::string(t ? t : "", static_cast<std::size_t>(
                                                                 sqlite3_column_bytes(s, 2)))});
                break;
            }
            default:
                spdlog::warn("KeyValueStore: key {} has unknown type {}; skipped", KeyForLog(key),
                             type);
        }
    }
    if (rc != SQLITE_DONE) LogError("listing keys", rc);
    return entries;
}

}  // namespace eng
