// What a run says at its end about the saves that failed during it.
#include <gtest/gtest.h>

#include "app/SaveCheck.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace {

// With no failed save on record there is nothing to report, and nullopt says so.
TEST(SaveCheck, EverySaveWentThroughIsNoError) {
    engine::MemoryPreferenceStore store;
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(app::FailedSavesAtExit(store), std::nullopt);
}

TEST(SaveCheck, WhatAFailedSaveLeftIsTriedOnceMoreAndTheFailureStillReported) {
    engine::MemoryPreferenceStore store;
    store.SetInt("coins", 1);
    store.FailSaves("disk full");
    ASSERT_FALSE(store.Save());
    store.FailSaves("");
    // This call saves again and now succeeds, yet the earlier failure is still reported.
    EXPECT_EQ(app::FailedSavesAtExit(store),
              "a save of the progress failed; a later save wrote what was missing");
    // saved() shows what reached the store, so the coins prove that the retry really wrote them.
    EXPECT_EQ(store.saved().GetInt("coins"), 1);
}

TEST(SaveCheck, ProgressThatCannotBeSavedAtAllNamesTheReason) {
    engine::MemoryPreferenceStore store;
    store.SetInt("coins", 1);
    store.FailSaves("disk full");
    ASSERT_FALSE(store.Save());
    // The count is 2 because the retry made by this call fails as well, after the failed save
    // above.
    EXPECT_EQ(app::FailedSavesAtExit(store),
              "2 saves of the progress failed (disk full); the progress since the last good "
              "save is lost");
}

}  // namespace
