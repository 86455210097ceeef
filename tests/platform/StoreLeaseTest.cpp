// One running game per store: a second game finds the store held, and when it takes the store
// over the first saves no more, so neither ever writes over what the other saved.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/detail/FileStoreLease.h"
#include "engine/platform/detail/SqlitePreferenceStore.h"

namespace {

using engine::FileStoreLease;
using engine::IStoreLease;
using engine::SqlitePreferenceStore;

class StoreLease : public testing::Test {
  protected:
    StoreLease() { engine::Log::SetEcho(false); }
    ~StoreLease() override { engine::Log::SetEcho(true); }

    std::unique_ptr<SqlitePreferenceStore> Start(bool expectHeld) {
        auto lease = std::make_unique<FileStoreLease>(file);
        const bool held = lease->Acquire() == IStoreLease::Claim::HeldElsewhere;
        EXPECT_EQ(held, expectHeld);
        return SqlitePreferenceStore::Open(file, SqlitePreferenceStore::LOCK_WAIT, std::move(lease),
                                           held);
    }

    TempFolder folder;
    std::filesystem::path file = folder / "prefs.sqlite";
};

TEST_F(StoreLease, ATakeOverReadsTheFirstGamesSavesAndStopsItsNextOnes) {
    auto first = Start(false);
    ASSERT_NE(first, nullptr);
    first->SetInt("coins", 10);
    ASSERT_TRUE(first->Save());

    auto second = Start(true);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetInt("coins"), 10);

    EXPECT_FALSE(first->Owned());
    EXPECT_TRUE(second->Owned());
    first->SetInt("coins", 99);
    EXPECT_FALSE(first->Save());
    EXPECT_NE(first->SaveFailure().find("took it over"), std::string::npos);
    second->SetInt("stars", 3);
    ASSERT_TRUE(second->Save());

    first.reset();
    second.reset();
    auto reopened = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("coins"), 10);
    EXPECT_EQ(reopened->GetInt("stars"), 3);
}

TEST_F(StoreLease, AGameThatEndedLeavesTheStoreFree) {
    Start(false).reset();
    EXPECT_NE(Start(false), nullptr);
}

// However the store is named, the games meet at one lock file.
TEST_F(StoreLease, ALinkToTheStoreSharesItsClaim) {
    auto first = Start(false);
    const std::filesystem::path link = folder / "link.sqlite";
    std::filesystem::create_symlink(file, link);
    FileStoreLease second(link);
    EXPECT_EQ(second.Acquire(), IStoreLease::Claim::HeldElsewhere);
}

}  // namespace
