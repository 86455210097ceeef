// What the preference store may and may not do with the file it is given: only its own store is
// ever changed or, when damaged, moved aside; anything else is refused and left as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"

using engine::Log;
using engine::LogLevel;
using engine::SqlitePreferenceStore;

namespace {

// Runs statements on the file as another program would.
void Sql(const std::filesystem::path& file, const char* statements) {
    // A separate connection that knows nothing of the store class. The function returns void
    // because ASSERT needs that; a failure ends this helper but not the calling test.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    // Closing the last connection also folds a write-ahead log back into the database, so the file
    // alone then holds everything.
    sqlite3_close(db);
}

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything under `folder` that is not the named file itself, as names and contents.
std::map<std::string, std::string> Folder(const std::filesystem::path& folder) {
    // Paths are relative to the folder, and the map sorts them, so two snapshots compare equal
    // whatever order the directory is walked in. The walk also takes in files beside the store, so
    // a leftover journal or a `.damaged` copy shows up as a difference.
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        entries[entry.path().lexically_relative(folder).string()] =
            entry.is_regular_file() ? Bytes(entry.path()) : "<folder>";
    return entries;
}

class StoreFiles : public testing::Test {
  protected:
    // ExpectRefused counts log lines, so each test must begin with an empty log.
    StoreFiles() {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~StoreFiles() override { Log::SetEcho(true); }

    // Opening refuses with one error that names the file and says `why`.
    void ExpectRefused(const std::filesystem::path& named, const std::string& why,
                       std::chrono::milliseconds wait = SqlitePreferenceStore::LOCK_WAIT) {
        // Needs a log that is empty when it is called: whatever was logged earlier in the test
        // would break the count of one.
        EXPECT_EQ(SqlitePreferenceStore::Open(named, wait), nullptr);
        // ASSERT, because the lines below index the first entry.
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
        const std::string& text = Log::Lines()[0].text;
        EXPECT_NE(text.find(named.string()), std::string::npos) << text;
        EXPECT_NE(text.find(why), std::string::npos) << text;
        EXPECT_NE(text.find("the game does not start"), std::string::npos) << text;
    }

    // Declared before `file`, whose initializer uses it; members are initialized in this order.
    TempFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite";
};

// One kind of file the store must refuse. `name` becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores; `why` is text the error must contain; `make`
// creates the file at the path it is given.
struct Foreign {
    const char* name;
    const char* why;
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Foreign. Without it, failures would print the struct's raw bytes.
void PrintTo(const Foreign& f, std::ostream* os) {
    *os << f.name;
}

class NotOurStore : public StoreFiles, public testing::WithParamInterface<Foreign> {};

TEST_P(NotOurStore, IsRefusedAndLeftAsItWas) {
    GetParam().make(file);
    // Taken after `make`, so the comparison covers just what opening does. Creating the file must
    // log nothing, or the count in ExpectRefused is off.
    const auto before = Folder(folder.path());

    ExpectRefused(file, GetParam().why);

    EXPECT_EQ(Folder(folder.path()), before);
}

// The cases run from things that are no database at all, through sound databases of other
// programs, to files too damaged to tell. Each needs its own reason in the error.
INSTANTIATE_TEST_SUITE_P(
    Files, NotOurStore,
    testing::Values(
        Foreign{"folder", "not a file",
                [](const std::filesystem::path& f) {
                    std::filesystem::create_directories(f / "photos");
                    std::ofstream(f / "photos" / "one.jpg") << "jpeg";
                }},
        Foreign{"text_file", "not a preference store",
                [](const std::filesystem::path& f) { std::ofstream(f) << "shopping list\n"; }},
        Foreign{"garbage", "not a preference store",
                [](const std::filesystem::path& f) {
                    std::ofstream(f, std::ios::binary) << std::string(4096, '\x5a');
                }},
        Foreign{"another_programs_database", "another program's database",
                [](const std::filesystem::path& f) {
                    // A sound database, but without the preferences table.
                    Sql(f,
                        "CREATE TABLE scores (name TEXT, points INTEGER);"
                        "INSERT INTO scores VALUES ('ann', 10);");
                }},
        Foreign{"a_preferences_table_of_another_shape", "another program's database",
                [](const std::filesystem::path& f) {
                    // The table has the right name but other columns, so the name alone must not
                    // be enough.
                    Sql(f, "CREATE TABLE preferences (key TEXT, value TEXT, owner TEXT);");
                }},
        Foreign{"our_table_under_another_mark", "another program's database",
                [](const std::filesystem::path& f) {
                    // Here the table has the right shape and only the application id speaks
                    // against it.
                    Sql(f,
                        "PRAGMA application_id=7; CREATE TABLE preferences (key TEXT PRIMARY "
                        "KEY NOT NULL, value NOT NULL);");
                }},
        Foreign{"unmarked_damaged_database", "cannot be told to be a store of this game",
                [](const std::filesystem::path& f) {
                    Sql(f,
                        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT "
                        "NULL);");
                    std::string bytes = Bytes(f);
                    // The first 100 bytes are SQLite's file header and stay as they were; all
                    // after them, including the schema, is overwritten. The header carries no
                    // application id and the table can no longer be read, so nothing shows whose
                    // file it is.
                    std::ofstream(f, std::ios::binary)
                        << bytes.substr(0, 100) + std::string(bytes.size() - 100, '\x77');
                }},
        Foreign{"store_cut_inside_its_header", "the file is cut short: 57 bytes",
                [](const std::filesystem::path& f) {
                    // The temporary store is destroyed at the end of this statement, so the file
                    // is closed before it is cut.
                    SqlitePreferenceStore::Open(f)->SetInt("coins", 1);
                    // 57 bytes end inside the 100-byte header.
                    std::filesystem::resize_file(f, 57);
                }}),
    [](const testing::TestParamInfo<Foreign>& info) { return std::string(info.param.name); });

TEST_F(StoreFiles, ADeviceIsRefusedUntouched) {
    std::filesystem::create_symlink("/dev/null", file);
    ExpectRefused(file, "not a file");
    // is_symlink looks at the link itself and is_character_file follows it, so together they show
    // that neither the link nor its target was replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(std::filesystem::is_character_file(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

// Runs `check` without root's right to read any file: in a child process as "nobody" when the
// tests run as root.
bool Unprivileged(const std::function<bool()>& check) {
    // The check gives its result as a bool because a GoogleTest failure recorded in the child
    // would never reach the parent.
    if (geteuid() != 0)
        return check();
    pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group. If either call fails, the check is not run and the child reports failure.
        bool passed = setgid(65534) == 0 && setuid(65534) == 0 && check();
        // _exit skips destructors and exit handlers, so the child does not clean up the folder the
        // parent is still using.
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    // A failed fork (-1), a failed wait or a child killed by a signal counts as not passed.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(StoreFiles, AStoreNobodyMayReadIsReportedUnreadable) {
    SqlitePreferenceStore::Open(file)->SetInt("coins", 1);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_TRUE(Unprivileged([this] {
        // Cleared inside the check, so the count covers this one open, whether it runs here or in
        // the child.
        Log::Clear();
        return SqlitePreferenceStore::Open(file) == nullptr && Log::Lines().size() == 1 &&
               Log::Lines()[0].text.find("the file cannot be read (Permission denied)") !=
                   std::string::npos;
    }));
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST_F(StoreFiles, AFolderThatCannotBeWrittenIsRefused) {
    // Root is not held back by permission bits, so the open would succeed and prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    const std::filesystem::path locked = folder / "locked";
    std::filesystem::create_directories(locked);
    // The folder can be listed and entered, but no file can be created in it.
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ExpectRefused(locked / "prefs.sqlite", "cannot be opened");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST_F(StoreFiles, AStoreThatCannotBeWrittenIsRefusedUntouched) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any file";
    SqlitePreferenceStore::Open(file)->SetInt("coins", 1);
    // SQLite can open such a file for reading alone, so the trouble would otherwise first appear
    // at a save.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const std::string before = Bytes(file);
    ExpectRefused(file, "cannot be written");
    EXPECT_EQ(Bytes(file), before);
}

// A header from a later file format (write version 3): SQLite reads the file but will not write
// it, so every save would fail.
TEST_F(StoreFiles, AStoreSQLiteOpensReadOnlyIsRefusedUntouched) {
    {
        // The inner scope closes the store before its bytes are read, so the file is complete and
        // no connection is open while it is rewritten.
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("coins", 1);
        ASSERT_TRUE(store->Save());
    }
    std::string bytes = Bytes(file);
    // Offset 18 is the write version. The read version at offset 19 stays as it was, which is why
    // reading still works.
    bytes[18] = 3;
    std::ofstream(file, std::ios::binary) << bytes;
    ExpectRefused(file, "cannot be written");
    EXPECT_EQ(Bytes(file), bytes);
}

// A store written by a build from before the mark: the same table, no application id.
TEST_F(StoreFiles, AnOlderBuildsStoreOpensWithItsValuesAndIsMarked) {
    // The table is written with plain SQL and sets no application id. One value is an integer and
    // the other a blob, to show that both kinds are still read.
    Sql(file,
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
        "INSERT INTO preferences VALUES ('coins', 7), ('Alpha', x'2d17');");
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 7);
    EXPECT_EQ(store->GetString("Alpha"), "\x2d\x17");
    // Closed first, so the id below is read from what the store left in the file.
    store.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // SQLite reports 0 for a database whose application id was never set, so any other value shows
    // the mark was added.
    EXPECT_NE(sqlite3_column_int(stmt, 0), 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(StoreFiles, AnEmptyFileBecomesAStore) {
    // SQLite takes a file of zero bytes as a new, empty database, unlike the text file or the cut
    // store above, which are refused.
    std::ofstream(file).close();
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 3);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("coins"), 3);
}

// Another program keeps the store locked: the store is whole, so it is neither moved aside nor
// replaced; opening waits, then refuses.
class LockedStore : public StoreFiles {
  protected:
    // The local store closes when the constructor ends, so a test's lock meets no other connection
    // from this fixture.
    LockedStore() {
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("coins", 42);
        EXPECT_TRUE(store->Save());
    }
    // Holds the whole file locked against readers and writers, as a program in exclusive
    // locking mode does.
    static constexpr const char* EXCLUSIVE =
        "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
        "UPDATE preferences SET value = value WHERE key = 'coins';";
    // Holds a write transaction open: readers go on, every writer waits.
    static constexpr const char* WRITING =
        "BEGIN IMMEDIATE; UPDATE preferences SET value = value WHERE key = 'coins';";
    // The lock belongs to a connection of its own, kept in holder_ until Unlock. Both statements
    // set the value to itself, so 42 is still there after the commit.
    void Lock(const char* how = EXCLUSIVE) {
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder_, how, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(holder_);
    }
    // In exclusive locking mode the commit alone does not give up the file lock; closing the
    // connection does. Clearing holder_ keeps the destructor from unlocking twice.
    void Unlock() {
        sqlite3_exec(holder_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(holder_);
        holder_ = nullptr;
    }
    // Frees the lock when a failed ASSERT leaves the test early, before the base class removes the
    // folder.
    ~LockedStore() override {
        if (holder_)
            Unlock();
    }
    sqlite3* holder_ = nullptr;
};

TEST_F(LockedStore, IsRefusedAfterTheWaitAndKeptWhole) {
    Lock();
    // A short wait in place of the default LOCK_WAIT keeps the test quick; the lock is not
    // released until the refusal is in.
    ExpectRefused(file, "another program holds them locked", std::chrono::milliseconds(100));
    Unlock();
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 42);
}

// Every save would wait for the other program's transaction and fail: the game must not start.
TEST_F(LockedStore, AWriteTransactionOfAnotherProgramIsRefusedLikeALock) {
    // Readers get through this lock, so an open that only read the store would succeed. The
    // refusal shows that opening also checks for writing.
    Lock(WRITING);
    ExpectRefused(file, "another program holds them locked", std::chrono::milliseconds(100));
    Unlock();
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 42);
}

// A save that meets another program's lock fails, says why, and keeps what it could not write
// for the next save.
TEST_F(LockedStore, AFailedSaveIsKeptForTheNextSave) {
    // Opened before the lock is taken, since opening under it would be refused.
    auto store = SqlitePreferenceStore::Open(file, std::chrono::milliseconds(50));
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 43);
    Lock(WRITING);
    EXPECT_FALSE(store->Save());
    // This is SQLite's own message for a busy database.
    EXPECT_EQ(store->SaveFailure(), "database is locked");
    EXPECT_EQ(store->FailedSaves(), 1);
    Unlock();
    // Nothing is set again after the failed save, so the 43 found at the end can only come from
    // the change the store kept.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->SaveFailure(), "");
    store.reset();
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("coins"), 43);
}

TEST_F(LockedStore, OpensWhenTheLockEndsWithinTheWait) {
    Lock();
    // The lock ends after 200 ms, and the open below uses the default wait, which must be longer
    // than that for the test to pass.
    std::thread release([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Unlock();
    });
    auto store = SqlitePreferenceStore::Open(file);
    // Joined before the ASSERT: leaving the test with the thread still joinable would end the
    // whole process.
    release.join();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 42);
    // Having to wait is not reported when the open succeeds in the end.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(StoreFiles, ACopyHoldsTheSavedStoreAndNeverReplacesAnother) {
    auto store = SqlitePreferenceStore::Open(file);
    store->SetInt("coins", 9);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->KeepCopy("bak-15", {}), file.string() + ".bak-15");
    store->SetInt("coins", 10);  // not saved: the copy is of the saved store
    // The saved store still holds 9, the same as the first copy, so that copy's name is returned
    // and no second one is made.
    EXPECT_EQ(store->KeepCopy("bak-15", {}), file.string() + ".bak-15");
    ASSERT_TRUE(store->Save());
    // The saved state is now 10 and differs from `.bak-15`, which must not be overwritten, so the
    // copy gets the next free number. Asking once more gives the same name again.
    EXPECT_EQ(store->KeepCopy("bak-15", {}), file.string() + ".bak-15-2");
    EXPECT_EQ(store->KeepCopy("bak-15", {}), file.string() + ".bak-15-2");
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bak-15-3"));
    // Both copies open as stores in their own right, the first still with 9 and the second with
    // 10.
    for (auto [name, coins] : {std::pair{".bak-15", 9}, {".bak-15-2", 10}}) {
        auto copy = SqlitePreferenceStore::Open(file.string() + name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetInt("coins"), coins) << name;
    }
    EXPECT_TRUE(Log::Lines().empty());
}

}  // namespace
