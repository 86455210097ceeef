#include "engine/platform/detail/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/PrintableText.h"
#include "engine/platform/detail/StoreFile.h"
#include "engine/platform/detail/StoreFlush.h"

namespace engine {

namespace {

// "Flkb": marks a database as this game's preference store, so that no other file is ever
// changed or moved aside as if it were one.
constexpr std::uint32_t APPLICATION_ID = 0x466C6B62;

// The value column has no declared type, so SQLite keeps integers and blobs as they were bound. IF
// NOT EXISTS lets creation succeed when another process made the table just before.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
// The schema as the database records it: what every build of the game has made.
const std::vector<std::string> OUR_SCHEMA = {
    "table preferences CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
    "index sqlite_autoindex_preferences_1 "};

// The handle is null when SQLite could not even allocate the connection.
std::string ErrorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The text of the first column of the first row of a query, or nothing when it failed.
std::optional<std::string> FirstResult(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        // The text belongs to the statement, so it is copied before the finalize below.
        result = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return result;
}

// A text or blob column as bytes (a zero-length blob comes back as a null pointer).
std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    // Fetched before the size, because the fetch may convert the value and change its length.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
    return bytes ? std::string(bytes, size) : std::string();
}

// Every object of the database as "type name sql", sorted by name; nothing when unreadable.
std::optional<std::vector<std::string>> Schema(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name", -1, &stmt,
                           nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    std::vector<std::string> objects;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(stmt)) == SQLITE_ROW) {
        // A NULL sql column becomes an empty string, so the automatic index of the primary key
        // ends in a space, just as OUR_SCHEMA spells it.
        objects.push_back(ColumnBytes(stmt, 0) + " " + ColumnBytes(stmt, 1) + " " +
                          ColumnBytes(stmt, 2));
    }
    sqlite3_finalize(stmt);
    if (step != SQLITE_DONE)
        return std::nullopt;
    return objects;
}

struct ReadResult {
    bool ok = true;        // false: the database could not be read
    std::string wrongRow;  // a row of a kind we never write
};

// Fills `values` row by row and stops at the first wrong row, so after a failure `values` may hold
// part of the table; TryOpen() clears it.
ReadResult ReadAll(sqlite3* db, PreferenceValues& values) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        return {false, {}};
    }
    ReadResult result;
    int step = SQLITE_OK;
    while (result.wrongRow.empty() && (step = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(stmt, 0);
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
                // SQLite integers have 64 bits but preferences have 32: 2147483648 is reported as
                // a wrong row, not cut down.
                if (number < std::numeric_limits<std::int32_t>::min() ||
                    number > std::numeric_limits<std::int32_t>::max()) {
                    result.wrongRow = "key '" + key + "' holds an integer out of range";
                } else {
                    values.Set(key, static_cast<std::int32_t>(number));
                }
                break;
            }
            case SQLITE_BLOB:
            case SQLITE_TEXT:
                values.Set(key, ColumnBytes(stmt, 1));
                break;
            default:
                result.wrongRow = "key '" + key + "' holds neither an integer nor a string";
        }
    }
    // After a wrong row `step` is still SQLITE_ROW, which is no read error, so that case is left
    // out here.
    if (result.wrongRow.empty() && step != SQLITE_DONE)
        result.ok = false;
    sqlite3_finalize(stmt);
    return result;
}

// A file name as an SQLite URI path: everything but unreserved characters and '/' escaped.
std::string UriPath(const std::string& path) {
    std::string uri;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            uri += Format("%{:02X}", c);
        }
    }
    return uri;
}

// Whether the copy kept at `copy` holds what `values` holds under `keys`; read without changing
// the copy.
bool CopyHolds(const std::filesystem::path& copy, const PreferenceValues& values,
               const std::vector<std::string>& keys) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + UriPath(copy.string()) + "?immutable=1";
    PreferenceValues held;
    bool same = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                nullptr) == SQLITE_OK;
    if (same) {
        ReadResult read = ReadAll(db, held);
        same = read.ok && read.wrongRow.empty() && held.SameAs(values, keys);
    }
    sqlite3_close(db);
    return same;
}

// The copies kept under `base`: itself, then "<base>-2", ... as FreeName hands them out.
std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& base) {
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (std::filesystem::path name = base; std::filesystem::is_regular_file(name, ec);) {
        copies.push_back(name);
        name = base;
        name += "-" + std::to_string(copies.size() + 1);
    }
    return copies;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& file, std::chrono::milliseconds wait,
    std::unique_ptr<IStoreLease> lease, bool takeOver) {
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(file, std::move(lease), takeOver));
    const std::string name = PrintableText(file.string());
    Failure failure = store->TryOpen(wait);
    if (failure.reason.empty())
        return store;
    if (failure.damaged) {
        if (std::optional<std::filesystem::path> aside = MoveAside(file, "damaged")) {
            Log::Error(
                Format("preferences {} are damaged ({}): kept as {}; starting with fresh "
                       "preferences",
                       name, PrintableText(failure.reason), PrintableText(aside->string())));
            failure = store->TryOpen(wait);
            if (failure.reason.empty())
                return store;
        } else {
            failure.reason += "; they could not be moved aside";
        }
    }
    Log::Error(Format("preferences {} cannot be used: {}; the game does not start on them", name,
                      PrintableText(failure.reason)));
    return nullptr;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

SqlitePreferenceStore::Failure SqlitePreferenceStore::TryOpen(std::chrono::milliseconds wait) {
    Failure failure = OpenAndRead(wait);
    if (!failure.reason.empty()) {
        // Closing comes before Open() renames the file, and clearing keeps rows read from a
        // damaged store out of the fresh one.
        Close();
        values_.Clear();
    }
    return failure;
}

// Turns the connection's last error into a Failure, so it must be called before any other call on
// db_ replaces that error. `ours` says whether the file is known to be our store; only then may
// corruption be reported as damage, which allows Open() to move the file.
SqlitePreferenceStore::Failure SqlitePreferenceStore::FailureOf(const std::string& what,
                                                                bool ours) const {
    // The low byte holds the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is
    // SQLITE_BUSY.
    switch (sqlite3_errcode(db_) & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: {
            auto waited = std::chrono::duration<double>(wait_).count();
            return {false, Format("another program holds them locked (waited {:g} s); close it "
                                  "and start again",
                                  waited)};
        }
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            if (ours)
                return {true, what + ": " + ErrorOf(db_)};
            return {false, "the file is damaged (" + ErrorOf(db_) +
                               ") and cannot be told to be a store of this game"};
        default:
            return {false, what + ": " + ErrorOf(db_)};
    }
}

SqlitePreferenceStore::Failure SqlitePreferenceStore::OpenAndRead(std::chrono::milliseconds wait) {
    wait_ = wait;
    const StoreFileKind found = ExamineStoreFile(file_);
    if (found.kind == StoreFileKind::NotAFile)
        return {false, "it is not a file"};
    if (found.kind == StoreFileKind::NotSqlite)
        return {false, "the file is not a preference store of this game"};
    if (found.kind == StoreFileKind::Unreadable)
        return {false, "the file cannot be read (" + found.reason + ")"};
    if (found.kind == StoreFileKind::CutShort) {
        return {false, Format("the file is cut short: {} bytes, less than a database header; it "
                              "cannot be told to be a store of this game",
                              found.size)};
    }
    const bool created = found.kind == StoreFileKind::Absent;
    if (created && file_.has_parent_path()) {
        std::error_code ignored;  // opening says what went wrong
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    const int flags = SQLITE_OPEN_READWRITE | (created ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        return FailureOf("it cannot be opened", false);
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
    // A file we may only read opens all the same; every save would then fail.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return {false, "the file cannot be written"};
    if (Failure failure = Claim(created, found.applicationId); !failure.reason.empty())
        return failure;
    // Every save takes the write lock and writes: find out now whether it can, rather than at
    // the first win. This waits for another program's write transaction as for an exclusive
    // lock, and refuses a database SQLite only reads (a header from a later file format), which
    // tells so only at the first write. The write, of the mark the store holds already, is
    // rolled back.
    const std::string probe =
        "BEGIN IMMEDIATE; PRAGMA application_id=" + std::to_string(APPLICATION_ID);
    if (!Exec(db_, probe.c_str())) {
        Failure failure = FailureOf("cannot be written", false);
        Exec(db_, "ROLLBACK");
        return failure;
    }
    // Taken over with the write lock held, so that whatever the other game saved is in what is
    // read below, and it saves nothing after.
    const bool taken = !takeOver_ || !lease_ || lease_->TakeOver();
    Exec(db_, "ROLLBACK");
    if (!taken)
        return {false, "they could not be taken over from the other game"};
    if (FirstResult(db_, "PRAGMA journal_mode=WAL") != "wal")
        return FailureOf("cannot keep a write-ahead log", true);
    if (!Exec(db_, "PRAGMA synchronous=FULL"))
        return FailureOf("cannot sync", true);
    // The full check: the quick one misses an index that no longer matches its table, which
    // then breaks the next save. On a store this small it costs well under a millisecond.
    std::optional<std::string> check = FirstResult(db_, "PRAGMA integrity_check");
    if (!check)
        return FailureOf("integrity check", true);
    if (*check != "ok")
        return {true, "integrity check: " + *check};
    ReadResult read = ReadAll(db_, values_);
    if (!read.ok)
        return FailureOf("cannot read them", true);
    if (!read.wrongRow.empty())
        return {true, read.wrongRow};
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM preferences", -1, &deleteAll_, nullptr) != SQLITE_OK) {
        return FailureOf("cannot prepare writes", true);
    }
    return {};
}

// Accepts a database that bears our mark, or an unmarked one that is empty or has exactly our
// schema; the latter two are marked here. Any other one is refused unchanged.
SqlitePreferenceStore::Failure SqlitePreferenceStore::Claim(bool created, std::uint32_t headerId) {
    // The header's mark still tells our own store when the database cannot read its schema.
    std::optional<std::string> id = FirstResult(db_, "PRAGMA application_id");
    std::optional<std::vector<std::string>> schema = id ? Schema(db_) : std::nullopt;
    if (!schema)
        return FailureOf("cannot read them", headerId == APPLICATION_ID);
    const std::string ours = std::to_string(APPLICATION_ID);
    // The mark alone is enough here; a missing table comes to light later, in ReadAll().
    if (*id == ours)
        return {};
    if (*id == "0" && schema->empty()) {
        // A new store (or an empty database: nothing in it to lose) gets its mark and its table
        // in one transaction, so no half-made store is ever left behind.
        const std::string create =
            "BEGIN IMMEDIATE; PRAGMA application_id=" + ours + "; " + SCHEMA + "; COMMIT";
        // If a statement fails midway the transaction is still open; TryOpen() then closes the
        // connection, which rolls it back.
        if (!Exec(db_, create.c_str()))
            return FailureOf(created ? "cannot be created" : "cannot be claimed", false);
        return {};
    }
    if (*id == "0" && *schema == OUR_SCHEMA) {
        // Written by a build from before the mark.
        const std::string mark = "PRAGMA application_id=" + ours;
        if (!Exec(db_, mark.c_str()))
            return FailureOf("cannot be marked", true);
        return {};
    }
    return {false, "the file is another program's database, not a preference store of this game"};
}

void SqlitePreferenceStore::Close() {
    // The statements go first, because sqlite3_close refuses to close a connection that still has
    // some. Null pointers are accepted by all three calls, and resetting the members lets Close()
    // run again from the destructor.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close(db_);
    upsert_ = deleteAll_ = nullptr;
    db_ = nullptr;
}

void SqlitePreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    values_.Set(key, value);
    // Only the key is noted, and once; the value is looked up at save time, so ten changes to one
    // key cost one write.
    changed_.insert(key);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_.Set(key, value);
    changed_.insert(key);
}

void SqlitePreferenceStore::DeleteAll() {
    values_.Clear();
    // Earlier changes are void once everything is deleted. Keys set afterwards are noted anew and
    // written after the deletion.
    changed_.clear();
    clearAll_ = true;
}

bool SqlitePreferenceStore::Save() {
    if (!clearAll_ && changed_.empty())
        return true;
    if (!Commit()) {
        ++failedSaves_;
        Log::Error("preferences " + PrintableText(file_.string()) + " could not be saved: " +
                   saveFailure_ + (owned_ ? "; kept to be saved again" : ""));
        Exec(db_, "ROLLBACK");
        return false;
    }
    changed_.clear();
    clearAll_ = false;
    saveFailure_.clear();
    FlushCommittedStore(file_);
    return true;
}

bool SqlitePreferenceStore::Owned() {
    owned_ = owned_ && (!lease_ || lease_->StillOurs());
    return owned_;
}

bool SqlitePreferenceStore::Commit() {
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        saveFailure_ = ErrorOf(db_);
        return false;
    }
    if (!Owned()) {
        saveFailure_ = "another game on this store took it over; this one saves no more";
        return false;
    }
    if (!WriteChanges() || !Exec(db_, "COMMIT")) {
        saveFailure_ = ErrorOf(db_);
        return false;
    }
    return true;
}

std::string SqlitePreferenceStore::KeepCopy(const std::string& suffix,
                                            const std::vector<std::string>& keys) {
    std::filesystem::path base = file_;
    base += "." + suffix;
    // What the store holds unchanged since a copy was kept is not copied again: a store the game
    // cannot fully read would otherwise leave one more copy at every launch.
    PreferenceValues saved;
    if (ReadAll(db_, saved).ok) {
        for (std::filesystem::path kept : KeptCopies(base)) {
            if (CopyHolds(kept, saved, keys))
                return kept.string();
        }
    }
    const std::string target = FreeName(base).string();
    sqlite3_stmt* stmt = nullptr;
    bool done = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_bind_text(stmt, 1, target.data(), static_cast<int>(target.size()),
                                  SQLITE_STATIC) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_finalize(stmt);
    if (!done) {
        Log::Error("preferences " + PrintableText(file_.string()) + " could not be copied to " +
                   PrintableText(target) + ": " + ErrorOf(db_));
        return {};
    }
    return target;
}

// Runs inside the transaction opened by Save(), which rolls back when this returns false. The
// deletion must come before the upserts, or it would remove the rows just written.
bool SqlitePreferenceStore::WriteChanges() {
    if (clearAll_) {
        bool done = sqlite3_step(deleteAll_) == SQLITE_DONE;
        // A statement must be reset before it can run again, so this happens on failure too.
        sqlite3_reset(deleteAll_);
        if (!done)
            return false;
    }
    for (const std::string& key : changed_) {
        const PreferenceValue* value = values_.Find(key);
        if (!value)
            continue;
        // SQLITE_STATIC makes no copy: the key and value must stay unchanged until the bindings
        // are cleared below.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* number = std::get_if<std::int32_t>(value)) {
            sqlite3_bind_int(upsert_, 2, *number);
        } else {
            const std::string& bytes = std::get<std::string>(*value);
            // Strings go in as blobs, so bytes such as embedded zeros come back unchanged. An
            // empty string binds as a zero-length blob, not as NULL, which the column forbids.
            sqlite3_bind_blob(upsert_, 2, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_STATIC);
        }
        bool done = sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (!done)
            return false;
    }
    return true;
}

}  // namespace engine
