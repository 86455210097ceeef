// The strip that tells the player their progress could not be saved.
#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/screens/SaveNotice.h"
#include "screens/ScreensFixture.h"

namespace {

class SaveNoticeRun : public screens_test::ScreensFixture {
  protected:
    SaveNoticeRun() {
        auto owned = std::make_unique<engine::MemoryPreferenceStore>();
        // The raw pointer is taken before the move, which leaves `owned` empty. Preferences then
        // owns the store, and `memory` is good only as long as it keeps it.
        memory = owned.get();
        engine::Preferences::SetStore(std::move(owned));
        scene().AddSystem<gui::SaveNotice>();
    }
    engine::GameObject* Strip() { return scene().Find("SaveNotice"); }

    engine::MemoryPreferenceStore* memory = nullptr;
};

TEST_F(SaveNoticeRun, ShowsWhileASaveHasFailedAndGoesWithTheNextGoodSave) {
    engine::MemoryPreferenceStore& store = *memory;
    Step(1, DT);
    EXPECT_EQ(Strip(), nullptr) << "made only when needed";

    store.SetInt("coins", 3);
    // The reason given here is what the strip quotes in brackets.
    store.FailSaves("database or disk is full");
    EXPECT_FALSE(store.Save());
    Step(1, DT);
    engine::GameObject* strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(Get<engine::Text>("SaveNotice/Band/Text").text,
              "Progress not saved (database or disk is full). It is kept and saved again with "
              "the next save.");

    store.FailSaves("");
    EXPECT_TRUE(store.Save());
    Step(1, DT);
    // The strip is switched off, not destroyed, so the pointer taken earlier can still be read.
    EXPECT_FALSE(strip->activeSelf());
    // The 3 was set before the failed save and is not set again, so the good save has written the
    // value that was still pending.
    EXPECT_EQ(store.saved().GetInt("coins"), 3);
}

TEST_F(SaveNoticeRun, SaysSoWithinASecondWhenAnotherGameTookTheStoreOver) {
    engine::MemoryPreferenceStore& store = *memory;
    Step(1, DT);

    store.LoseOwnership();
    Step(30, DT);
    EXPECT_EQ(Strip(), nullptr) << "looked at once a second";
    // The first frame has already looked once. 30 frames are half a second, too early for the next
    // look; 31 more make 61, just past the full second.
    Step(31, DT);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_TRUE(Strip()->activeSelf());
    EXPECT_EQ(Get<engine::Text>("SaveNotice/Band/Text").text,
              "This game was taken over in another window and saves no more. Play on there.");
}

TEST_F(SaveNoticeRun, ASaveThatFailedForATakeOverSaysSoAtOnce) {
    engine::MemoryPreferenceStore& store = *memory;
    Step(1, DT);

    store.LoseOwnership();
    store.FailSaves("taken over");
    EXPECT_FALSE(store.Save());
    // A single frame is enough here, because a failed save is noticed without waiting for the look
    // once a second. The take-over message also wins over the quoted reason.
    Step(1, DT);
    EXPECT_EQ(Get<engine::Text>("SaveNotice/Band/Text").text,
              "This game was taken over in another window and saves no more. Play on there.");
}

}  // namespace
