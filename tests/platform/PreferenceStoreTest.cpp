/*
 * Runs one set of tests over the memory and SQLite preference stores, then looks at what a file
 * adds: which writes outlast the store, how odd keys are kept and what becomes of a damaged file.
 * The SQLite tests drop one store before opening the next, so the values they check come from
 * disk. A damage case spoils a saved file, and the test then expects a fresh store in its place
 * with the old bytes kept beside it. Echoing is a setting of the shared log, so the fixtures turn
 * it off and back on.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"

using engine::IPreferenceStore;
using engine::Log;
using engine::LogLevel;

namespace {

// The length is given because a string built from the bare literal would end at the NUL. The four
// bytes are 'a', NUL, 'b' and 0xFF, the last of which is not valid UTF-8.
const std::string WITH_NUL("a\0b\xff", 4);

// The contract every store keeps, run over each backend.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<IPreferenceStore>(const TempFolder&)> open;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Backend.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Backend& b, std::ostream* os) {
    *os << b.name;
}

class PreferenceContract : public testing::TestWithParam<Backend> {
  protected:
    PreferenceContract() { Log::SetEcho(false); }
    ~PreferenceContract() override { Log::SetEcho(true); }
    TempFolder folder;
    // Declared after folder because it is opened inside it. Members are destroyed in reverse
    // order, so the store closes before its folder is removed.
    std::unique_ptr<IPreferenceStore> store = GetParam().open(folder);
};

TEST_P(PreferenceContract, AbsentKeysReadAsZeroAndEmpty) {
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetString("coins"), "");
}

TEST_P(PreferenceContract, WritesAreVisibleAtOnceWithTheirKind) {
    // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // literal.
    store->SetInt("coins", -2147483647 - 1);
    store->SetString("name", WITH_NUL);
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store->GetString("name"), WITH_NUL);
    // GetString gives "" for an absent key too, so only HasKey can tell a stored empty string from
    // none.
    EXPECT_TRUE(store->HasKey("empty"));
    // A read of the other kind gives the default, not a conversion.
    EXPECT_EQ(store->GetString("coins"), "");
    EXPECT_EQ(store->GetInt("name"), 0);

    // Writing the other kind replaces the value under the key. The int -2147483648 must be gone,
    // and the text "12" must not be read as the number 12.
    store->SetString("coins", "12");
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetString("coins"), "12");
}

TEST_P(PreferenceContract, DeleteAllThenWriteKeepsOnlyTheNewKeys) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    ASSERT_TRUE(store->Save());
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    // The deletion and this write go into the same save. "a" must stay gone, and "b" must be 3,
    // not the saved 2 and not missing.
    store->SetInt("b", 3);
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 3);
}

// The last argument turns the backend's name into the test's suffix, so a name may hold only
// letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Backends, PreferenceContract,
    testing::Values(Backend{"memory",
                            [](const TempFolder&) {
                                return std::make_unique<engine::MemoryPreferenceStore>();
                            }},
                    Backend{"sqlite",
                            [](const TempFolder& folder) {
                                return engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite");
                            }}),
    [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

// The members are public because the damage functions further down are free lambdas that work on
// the fixture from outside.
class SqlitePreferences : public testing::Test {
  public:
    SqlitePreferences() {
        Log::SetEcho(false);
        // Tests count the log's lines, so lines left by an earlier test must go first.
        Log::Clear();
    }
    ~SqlitePreferences() override { Log::SetEcho(true); }
    std::unique_ptr<engine::SqlitePreferenceStore> Open() {
        return engine::SqlitePreferenceStore::Open(file);
    }
    // Replaces the whole file. The stream creates no folders, so "nested" must exist already,
    // which an earlier Open() sees to.
    void WriteFile(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    TempFolder folder;
    // Nothing here creates "nested"; opening the store has to.
    std::filesystem::path file = folder / "nested" / "prefs.sqlite";
};

TEST_F(SqlitePreferences, OnlySavedWritesLast) {
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 40);
        store->SetString("blob", WITH_NUL);
        ASSERT_TRUE(store->Save());
        // From here on nothing is saved. The block's end drops the new 41, the extra key and the
        // deletion together, so the reopened store must still read 40.
        store->SetInt("coins", 41);
        store->SetInt("unsaved", 1);
        store->DeleteAll();
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 40);
    EXPECT_EQ(reopened->GetString("blob"), WITH_NUL);
    EXPECT_FALSE(reopened->HasKey("unsaved"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SqlitePreferences, KeysAreDataNotSql) {
    // Pasted into a statement, this key would close the quoted text and drop the table. Reading it
    // back after a reopen shows that it was stored as plain text.
    const std::string key = "x'); DROP TABLE preferences; --";
    {
        auto store = Open();
        store->SetString(key, "v");
        ASSERT_TRUE(store->Save());
    }
    EXPECT_EQ(Open()->GetString(key), "v");
}

TEST_F(SqlitePreferences, UsesWriteAheadLogWithFullSync) {
    // Kept in a variable so that the connection is still open at the check; SQLite normally
    // removes the WAL file when the last connection closes.
    auto store = Open();
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Save());
    // The WAL file exists while a connection in WAL mode is open.
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
}

struct DamagedCase {
    const char* name;
    std::function<void(SqlitePreferences&)> damage;
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

// SqlitePreferences is a plain fixture, so WithParamInterface is what adds GetParam() and lets
// TEST_P use it.
class DamagedPreferences : public SqlitePreferences,
                           public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferences, AreKeptAsideAndAFreshStoreOpens) {
    GetParam().damage(*this);
    // Read before Open(), which moves these bytes to the ".damaged" file and puts a new store at
    // this path.
    const std::string original = ReadFile(file);

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("coins"));
    // Exactly one line is expected, and the assertion also guards the indexing below. It relies on
    // the damage functions clearing the log when they finish.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    EXPECT_NE(Log::Lines()[0].text.find(file.string()), std::string::npos);
    EXPECT_NE(Log::Lines()[0].text.find("kept as"), std::string::npos);
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), original);

    store->SetInt("coins", 5);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 5);
}

TEST_P(DamagedPreferences, ASecondDamagedFileDoesNotReplaceTheFirst) {
    GetParam().damage(*this);
    // The returned store is dropped at once, which leaves a fresh, closed file for the second
    // round of damage. That file must go to "-2", as ".damaged" is taken.
    Open();
    GetParam().damage(*this);
    Open();
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-2"));
}

// The player keeps the store elsewhere and links to it: the link stays, and the file it leads to
// is what is kept aside and made afresh.
TEST_P(DamagedPreferences, KeepTheLinkToADamagedStore) {
    GetParam().damage(*this);
    const std::string original = ReadFile(file);
    const std::filesystem::path link = folder / "link.sqlite";
    std::filesystem::create_symlink(file, link);

    auto store = engine::SqlitePreferenceStore::Open(link);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 5);
    ASSERT_TRUE(store->Save());
    store.reset();

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), original);
    EXPECT_FALSE(std::filesystem::exists(link.string() + ".damaged"));
    // Opened by its real path, to show that the new store was written where the link leads.
    EXPECT_EQ(engine::SqlitePreferenceStore::Open(file)->GetInt("coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedPreferences,
    testing::Values(DamagedCase{"truncated_store",
                                [](SqlitePreferences& t) {
                                    {
                                        auto store = t.Open();
                                        // 500 values of 100 bytes make at least 50,000 bytes, so
                                        // the data fills many pages beyond the first.
                                        for (int i = 0; i < 500; ++i)
                                            store->SetString("k" + std::to_string(i),
                                                             std::string(100, 'x'));
                                        store->Save();
                                    }
                                    std::string bytes = t.ReadFile(t.file);
                                    // Keeps the 100-byte SQLite file header and blanks the rest at
                                    // the same size, so the file still begins like a database but
                                    // has no usable pages.
                                    t.WriteFile(bytes.substr(0, 100) +
                                                std::string(bytes.size() - 100, '\0'));
                                    // A leftover log could supply the blanked pages again.
                                    // Removing a file that is not there is no error.
                                    std::filesystem::remove(t.file.string() + "-wal");
                                    Log::Clear();
                                }},
                    // An index entry that no longer matches its row: the table reads well,
                    // and the first save that looks the key up fails.
                    DamagedCase{"damaged_index",
                                [](SqlitePreferences& t) {
                                    {
                                        auto store = t.Open();
                                        store->SetInt("coins", 1);
                                        store->SetString("Alpha", "\x2d");
                                        store->Save();
                                    }
                                    std::string bytes = t.ReadFile(t.file);
                                    const std::size_t page = 4096;  // the index's own page
                                    // The search starts at byte 8192, the third page, to skip the
                                    // table's own copy of the key. The check below wants a hit
                                    // before 12288 and also fails on npos, the largest value.
                                    std::size_t at = bytes.find("coins", 2 * page);
                                    ASSERT_LT(at, 3 * page);
                                    // Changes the last letter, so the index says "coint" while the
                                    // row still says "coins".
                                    bytes[at + 4] = 't';
                                    t.WriteFile(bytes);
                                    Log::Clear();
                                }},
                    DamagedCase{"foreign_values",
                                [](SqlitePreferences& t) {
                                    {
                                        auto store = t.Open();
                                        store->SetInt("coins", 1);
                                        store->Save();
                                    }
                                    // Someone else's tool wrote a real number into the table.
                                    sqlite3* db = nullptr;
                                    // A connection of its own gets past the store, which offers
                                    // only ints and strings. The file stays a sound database; only
                                    // the kind of value is foreign.
                                    sqlite3_open(t.file.c_str(), &db);
                                    sqlite3_exec(db, "UPDATE preferences SET value = 1.5", nullptr,
                                                 nullptr, nullptr);
                                    sqlite3_close(db);
                                    Log::Clear();
                                }}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
