#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/IStoreLease.h"
#include "engine/platform/PreferenceValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference store on disk: one SQLite table key -> integer or blob, in WAL mode with
// synchronous FULL, marked as ours by the database's application id. The contents are read
// once when the store opens; writes change the copy in memory and Save() writes the changes in
// one transaction, so a crash at any moment leaves the last saved state whole.
class SqlitePreferenceStore : public IPreferenceStore {
  public:
    // How long opening waits for another program that holds the file locked.
    static constexpr std::chrono::milliseconds LOCK_WAIT{2000};

    // Opens the store, creating it when the file is missing or empty. A store of ours that is
    // damaged is renamed aside ("<file>.damaged", kept for inspection), an error is logged and a
    // fresh store opened in its place. Anything else that cannot be opened as it is (a folder or
    // a device, another program's file or database, a store still locked or held in another
    // program's write transaction after `wait`, a file that cannot be read or written, or that
    // SQLite would only read) is left untouched: an error is logged and nothing is returned,
    // for the game must not start on it.
    // With a `lease`, every save first checks that this game still owns the store, and
    // `takeOver` makes it the owner before the store is read (the lease found it held
    // elsewhere and the player chose to take it over).
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file,
                                                       std::chrono::milliseconds wait = LOCK_WAIT,
                                                       std::unique_ptr<IStoreLease> lease = {},
                                                       bool takeOver = false);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override { return values_.Has(key); }
    PreferenceKind KindOf(const std::string& key) const override { return values_.KindOf(key); }
    std::int32_t GetInt(const std::string& key) const override { return values_.GetInt(key); }
    std::string GetString(const std::string& key) const override { return values_.GetString(key); }
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;
    bool Save() override;
    const std::string& SaveFailure() const override { return saveFailure_; }
    int FailedSaves() const override { return failedSaves_; }
    bool Owned() override;
    // The file as last saved, copied whole by the database itself.
    std::string KeepCopy(const std::string& suffix, const std::vector<std::string>& keys) override;

    const std::filesystem::path& file() const { return file_; }

  private:
    // Why an attempt to open failed: damage to a store of ours may be set aside, nothing else.
    struct Failure {
        bool damaged = false;
        std::string reason;
    };

    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<IStoreLease> lease,
                          bool takeOver)
        : file_(std::move(file)), lease_(std::move(lease)), takeOver_(takeOver) {}
    bool Commit();
    // Opens file_ and reads it into values_; on failure says why, leaving nothing open.
    Failure TryOpen(std::chrono::milliseconds wait);
    Failure OpenAndRead(std::chrono::milliseconds wait);
    // Makes sure the open database is ours, creating our table in an empty new one.
    Failure Claim(bool created, std::uint32_t headerId);
    Failure FailureOf(const std::string& what, bool ours) const;
    void Close();
    bool WriteChanges();

    std::filesystem::path file_;
    std::unique_ptr<IStoreLease> lease_;
    bool takeOver_ = false;
    bool owned_ = true;  // once taken over, for good
    std::chrono::milliseconds wait_ = LOCK_WAIT;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    PreferenceValues values_;
    std::set<std::string> changed_;
    bool clearAll_ = false;
    std::string saveFailure_;
    int failedSaves_ = 0;
};

}  // namespace engine
