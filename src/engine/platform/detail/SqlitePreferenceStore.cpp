#include "engine/platform/detail/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

std::string ErrorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The single text result of a pragma, or empty when it failed.
std::string PragmaResult(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        if (text)
            result = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(stmt);
    return result;
}

// A text or blob column as bytes (a zero-length blob comes back as a null pointer).
std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
    return bytes ? std::string(bytes, size) : std::string();
}

// Reads every row; a row of a kind we never write means the file is not ours.
std::string ReadAll(sqlite3* db, PreferenceValues& values) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        return ErrorOf(db);
    }
    std::string problem;
    int step = SQLITE_OK;
    while (problem.empty() && (step = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(stmt, 0);
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
                if (number < std::numeric_limits<std::int32_t>::min() ||
                    number > std::numeric_limits<std::int32_t>::max()) {
                    problem = "key '" + key + "' holds an integer out of range";
                } else {
                    values.Set(key, static_cast<std::int32_t>(number));
                }
                break;
            }
            case SQLITE_BLOB:
            case SQLITE_TEXT: {
                values.Set(key, ColumnBytes(stmt, 1));
                break;
            }
            default:
                problem = "key '" + key + "' holds neither an integer nor a string";
        }
    }
    if (problem.empty() && step != SQLITE_DONE)
        problem = ErrorOf(db);
    sqlite3_finalize(stmt);
    return problem;
}

// Renames the damaged file (and its journal companions) to the first free "<file>.damaged[N]".
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path target;
    std::error_code ec;
    for (int n = 1;; ++n) {
        target = file;
        target += n == 1 ? ".damaged" : ".damaged" + std::to_string(n);
        if (!std::filesystem::exists(target, ec))
            break;
    }
    std::filesystem::rename(file, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        std::filesystem::path companionTarget = target;
        companionTarget += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(companion, ignored)) {
            std::filesystem::rename(companion, companionTarget, ignored);
        }
    }
    return ec ? std::filesystem::path() : target;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& file) {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file));
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);

    std::string problem = store->TryOpen();
    if (problem.empty())
        return store;

    if (std::filesystem::exists(file, ec)) {
        std::filesystem::path aside = MoveAside(file);
        Log::Error(
            Format("preferences {} cannot be read ({}): {}; starting with fresh preferences",
                   file.string(), problem,
                   aside.empty() ? "it could not be moved aside" : "kept as " + aside.string()));
        store->values_.Clear();
        problem = aside.empty() ? problem : store->TryOpen();
        if (problem.empty())
            return store;
    }
    Log::Error(
        Format("preferences {} cannot be created ({}): this session's settings will not last",
               file.string(), problem));
    store->values_.Clear();
    return store;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

std::string SqlitePreferenceStore::TryOpen() {
    std::string problem = OpenAndRead();
    if (!problem.empty())
        Close();
    return problem;
}

std::string SqlitePreferenceStore::OpenAndRead() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return ErrorOf(db_);
    }
    sqlite3_busy_timeout(db_, 2000);
    if (PragmaResult(db_, "PRAGMA journal_mode=WAL") != "wal")
        return ErrorOf(db_);
    if (!Exec(db_, "PRAGMA synchronous=FULL"))
        return ErrorOf(db_);
    if (std::string check = PragmaResult(db_, "PRAGMA quick_check"); check != "ok") {
        return check.empty() ? ErrorOf(db_) : "integrity check: " + check;
    }
    if (!Exec(db_, SCHEMA))
        return ErrorOf(db_);
    if (std::string problem = ReadAll(db_, values_); !problem.empty())
        return problem;
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM preferences", -1, &deleteAll_, nullptr) != SQLITE_OK) {
        return ErrorOf(db_);
    }
    return {};
}

void SqlitePreferenceStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close(db_);
    upsert_ = deleteAll_ = nullptr;
    db_ = nullptr;
}

void SqlitePreferenceStore::SetInt(const std::string& key, std::int32_t value) {
    values_.Set(key, value);
    changed_.insert(key);
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_.Set(key, value);
    changed_.insert(key);
}

void SqlitePreferenceStore::DeleteAll() {
    values_.Clear();
    changed_.clear();
    clearAll_ = true;
}

bool SqlitePreferenceStore::Save() {
    if (!db_) {
        Log::Error("preferences " + file_.string() +
                   " are not saved: the file could not be opened");
        return false;
    }
    if (!clearAll_ && changed_.empty())
        return true;
    if (!Exec(db_, "BEGIN IMMEDIATE") || !WriteChanges() || !Exec(db_, "COMMIT")) {
        Log::Error("preferences " + file_.string() + " could not be saved: " + ErrorOf(db_));
        Exec(db_, "ROLLBACK");
        return false;
    }
    changed_.clear();
    clearAll_ = false;
    return true;
}

bool SqlitePreferenceStore::WriteChanges() {
    if (clearAll_) {
        bool done = sqlite3_step(deleteAll_) == SQLITE_DONE;
        sqlite3_reset(deleteAll_);
        if (!done)
            return false;
    }
    for (const std::string& key : changed_) {
        const PreferenceValue* value = values_.Find(key);
        if (!value)
            continue;
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* number = std::get_if<std::int32_t>(value)) {
            sqlite3_bind_int(upsert_, 2, *number);
        } else {
            const std::string& bytes = std::get<std::string>(*value);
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
