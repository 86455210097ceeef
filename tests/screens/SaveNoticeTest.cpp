// The strip that tells the player their progress could not be saved.
#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "screens/ScreensFixture.h"

namespace {

class SaveNoticeRun : public screens_test::ScreensFixture {
  protected:
    static constexpr const char* NOTICE = R"({"name": "UI", "components": [
        {"type": "SaveNotice", "notice": {"template": "ui/save_notice"}}]})";
    engine::GameObject* Strip() { return scene().Find("UI/SaveNotice"); }
};

TEST_F(SaveNoticeRun, ShowsWhileASaveHasFailedAndGoesWithTheNextGoodSave) {
    auto owned = std::make_unique<engine::MemoryPreferenceStore>();
    engine::MemoryPreferenceStore& store = *owned;
    engine::Preferences::SetStore(std::move(owned));
    BuildOk(NOTICE);
    Step(1, DT);
    EXPECT_EQ(Strip(), nullptr) << "made only when needed";

    store.SetInt("coins", 3);
    store.FailSaves("database or disk is full");
    EXPECT_FALSE(store.Save());
    Step(1, DT);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_TRUE(Strip()->activeSelf());
    EXPECT_EQ(Get<engine::Text>("UI/SaveNotice/Band/Text").text,
              "Progress not saved (database or disk is full). It is kept and saved again with "
              "the next save.");

    store.FailSaves("");
    EXPECT_TRUE(store.Save());
    Step(1, DT);
    EXPECT_FALSE(Strip()->activeSelf());
    EXPECT_EQ(store.saved().GetInt("coins"), 3);
}

TEST_F(SaveNoticeRun, SaysSoWithinASecondWhenAnotherGameTookTheStoreOver) {
    auto owned = std::make_unique<engine::MemoryPreferenceStore>();
    engine::MemoryPreferenceStore& store = *owned;
    engine::Preferences::SetStore(std::move(owned));
    BuildOk(NOTICE);
    Step(1, DT);

    store.LoseOwnership();
    Step(30, DT);
    EXPECT_EQ(Strip(), nullptr) << "looked at once a second";
    Step(31, DT);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_TRUE(Strip()->activeSelf());
    EXPECT_EQ(Get<engine::Text>("UI/SaveNotice/Band/Text").text,
              "This game was taken over in another window and saves no more. Play on there.");
}

TEST_F(SaveNoticeRun, ASaveThatFailedForATakeOverSaysSoAtOnce) {
    auto owned = std::make_unique<engine::MemoryPreferenceStore>();
    engine::MemoryPreferenceStore& store = *owned;
    engine::Preferences::SetStore(std::move(owned));
    BuildOk(NOTICE);
    Step(1, DT);

    store.LoseOwnership();
    store.FailSaves("taken over");
    EXPECT_FALSE(store.Save());
    Step(1, DT);
    EXPECT_EQ(Get<engine::Text>("UI/SaveNotice/Band/Text").text,
              "This game was taken over in another window and saves no more. Play on there.");
}

}  // namespace
