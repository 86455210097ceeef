#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/PreferenceValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store on disk: one SQLite table key -> integer or blob, in WAL mode with
// synchronous FULL. The contents are read once when the store opens; writes change the copy in
// memory and Save() writes the changes in one transaction, so a crash at any moment leaves the
// last saved state whole.
class SqlitePreferenceStore : public IPreferenceStore {
  public:
    // Opens or creates the store. A file that is damaged or not a store of ours is renamed
    // aside (kept for inspection), an error is logged and a fresh store is opened in its place.
    // When not even a fresh file can be made the store still works, but nothing lasts.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override { return values_.Has(key); }
    std::int32_t GetInt(const std::string& key) const override { return values_.GetInt(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    bool Save() override;

    const std::filesystem::path& file() const { return file_; }
    bool persistent() const { return db_ != nullptr; }

  private:
    explicit SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}
    // Opens file_ and reads it into values_; on failure returns why, leaving nothing open.
    std::string TryOpen();
    std::string OpenAndRead();
    void Close();
    bool WriteChanges();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    PreferenceValues values_;
    std::set<std::string> changed_;
    bool clearAll_ = false;
};

}  // namespace engine
