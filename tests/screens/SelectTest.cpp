// The chapter and level pages, built from the catalogue with the game's own button templates.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/screens/ChapterButtonGenerator.h"
#include "game/screens/DynamicTitle.h"
#include "game/screens/LevelButtonGenerator.h"
#include "game/screens/PageManager.h"
#include "game/screens/UpdateLevelDetails.h"
#include "progress/CatalogueFixture.h"

namespace {

using controller::LevelManager;

// One frame at 60 a second; the 30 frames that the loading helpers step come to half a second.
constexpr float DT = 1.0f / 60.0f;

// The star thresholds 0, 3, 5 and 8 leave Gamma and Delta locked after SetUp, so the tests see
// both the first locked chapter and one behind it. Beta's nine levels fill two rows of four and
// leave one over.
constexpr const char* FOUR_CHAPTERS = R"([
    {"chapter": "Alpha", "requiredStars": 0, "levels": [{"name": "a1"}, {"name": "a2"}]},
    {"chapter": "Beta", "requiredStars": 3, "levels": [
       {"name": "b1"}, {"name": "b2"}, {"name": "b3"}, {"name": "b4"}, {"name": "b5"},
       {"name": "b6"}, {"name": "b7"}, {"name": "b8"}, {"name": "b9"}]},
    {"chapter": "Gamma", "requiredStars": 5, "levels": [{"name": "c1"}]},
    {"chapter": "Delta", "requiredStars": 8, "levels": [{"name": "d1"}]}])";

// Puts both generators, the title, the details label and the two managers under "UI". The tests
// change the catalogue in place and then call a Load helper, because the buttons are made from the
// catalogue's state at that moment.
class Select : public testing_support::CatalogueFixture {
  protected:
    Select() : CatalogueFixture(FOUR_CHAPTERS) {}

    void SetUp() override {
        auto result = Build(R"({"name": "UI", "children": [
            {"name": "Services", "components": [{"type": "PageManager"}, {"type": "AudioManager"}]},
            {"name": "Chapters", "components": [{"type": "RectTransform"},
               {"type": "ChapterButtonGenerator", "chapterButton": {"template": "ui/chapter_button"}}]},
            {"name": "Grid", "components": [{"type": "RectTransform"},
               {"type": "LevelButtonGenerator", "buttonRow": {"template": "ui/level_row"},
                "levelButton": {"template": "ui/level_button"}}]},
            {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"},
               {"type": "DynamicTitle"}]},
            {"name": "Details", "components": [{"type": "RectTransform"}, {"type": "Text"},
               {"type": "UpdateLevelDetails"}]}]})");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-built page.
        ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        Step(1, DT);  // the save loads: a new game, Alpha open
        // Comes after the step in which the save loads, so that these locks are the ones the tests
        // meet: Alpha is wholly open, and Beta is open up to its sixth level with 7 to 9 still
        // locked.
        Open(0, 2);
        Open(1, 6);
    }
    // Opens the chapter and its first `levels` levels.
    void Open(int chapter, int levels) {
        Chapter(chapter).locked = false;
        for (int i = 0; i < levels; ++i)
            Chapter(chapter).levels[static_cast<std::size_t>(i)].locked = false;
    }
    // Adds the "UI/" prefix and gives null for an unknown path. Shown and TextOf allow for that
    // null; Children and Press follow the pointer at once, so their path has to exist.
    engine::GameObject* Find(const std::string& path) { return scene().Find("UI/" + path); }
    // False for a missing object as well as for a hidden one. Only the object's own flag is read,
    // not those of its parents.
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->activeSelf();
    }
    // A missing object reads as "(none)", which makes a failed comparison easy to tell from an
    // empty label. An object that exists must carry a Text.
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o ? o->GetComponent<engine::Text>()->text : "(none)";
    }
    int Children(const std::string& path) { return Find(path)->transform().childCount(); }
    void LoadChapters() {
        Find("Chapters")->GetComponent<gui::ChapterButtonGenerator>()->LoadChapter();
        Step(30, DT);  // arrived: the buttons react
    }
    // The rows are those of the manager's current chapter, so SetChapterIndex has to come before
    // this.
    void LoadLevels() {
        Find("Grid")->GetComponent<gui::LevelButtonGenerator>()->LoadLevel();
        Step(30, DT);
    }
    void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->Press(); }
    // A reference to the manager's own list, which grows through a test: back() is the latest
    // sound, and comparing the whole list also rules out extra ones.
    std::vector<SoundEffect>& played() { return controller::AudioManager::Instance()->played; }
    LevelManager& manager() { return *LevelManager::Instance(); }
};

TEST_F(Select, OpenChaptersShowTheirNamesAndTheFirstLockedOneItsStarsAndPadlock) {
    // These two stars are the whole total, which is where the 2 in Gamma's "2/5" comes from.
    Chapter(0).levels[0].obtainedStars = 2;
    LoadChapters();
    ASSERT_EQ(Children("Chapters"), 3);  // Alpha, Beta and locked Gamma; Delta gets none
    EXPECT_EQ(TextOf("Chapters/Alpha/Text"), "Alpha");
    EXPECT_EQ(TextOf("Chapters/Beta/Text"), "Beta");
    EXPECT_FALSE(Shown("Chapters/Alpha/Number"));
    EXPECT_FALSE(Shown("Chapters/Alpha/Locker"));
    EXPECT_FALSE(Shown("Chapters/Gamma/Text"));
    EXPECT_EQ(TextOf("Chapters/Gamma/Number"), "2/5");
    EXPECT_TRUE(Shown("Chapters/Gamma/Number"));
    EXPECT_TRUE(Shown("Chapters/Gamma/Locker"));
    EXPECT_TRUE(Shown("Chapters/Gamma/Star"));

    // With Gamma and Delta open no locked chapter is left, so the next load has no padlocked
    // button to add.
    Open(2, 1);
    Open(3, 1);
    LoadChapters();  // built again: one set, every chapter open
    // Were the first set of three kept, there would be seven children here.
    ASSERT_EQ(Children("Chapters"), 4);
    EXPECT_EQ(TextOf("Chapters/Delta/Text"), "Delta");
    EXPECT_FALSE(Shown("Chapters/Delta/Locker"));
}

TEST_F(Select, ALockedChapterOpensOnAPressOnceItsStarsAreEarned) {
    LoadChapters();
    Press("Chapters/Gamma");  // 0 of 5 stars: nothing at all
    // A refused press does not even click.
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(Shown("Chapters/Gamma/Locker"));
    EXPECT_TRUE(Chapter(2).IsLocked());

    // Stars earned in Beta count towards Gamma: 3 + 2 is exactly the 5 it asks for, so reaching
    // the threshold is enough.
    Chapter(1).levels[0].obtainedStars = 3;
    Chapter(1).levels[1].obtainedStars = 2;
    // The same button is pressed again without a reload; the press itself has to compare the new
    // total and change the button's face.
    Press("Chapters/Gamma");
    EXPECT_FALSE(Chapter(2).IsLocked());
    EXPECT_FALSE(Shown("Chapters/Gamma/Locker"));
    EXPECT_FALSE(Shown("Chapters/Gamma/Star"));
    EXPECT_FALSE(Shown("Chapters/Gamma/Number"));
    EXPECT_EQ(TextOf("Chapters/Gamma/Text"), "Gamma");
    // The whole list is compared, so the unlocking press makes this one sound and no click.
    EXPECT_EQ(played(), std::vector<SoundEffect>{SoundEffect::StarOne});
    // It celebrates: the opened button pops in again.
    EXPECT_LT(Find("Chapters/Gamma")->transform().localScale().x, 0.9f);
    // And the next locked chapter arrives at once, with the stars it needs.
    ASSERT_EQ(Children("Chapters"), 4);
    EXPECT_TRUE(Shown("Chapters/Delta/Locker"));
    // The total is still 5, now set against Delta's threshold of 8; opening Gamma spent no stars.
    EXPECT_EQ(TextOf("Chapters/Delta/Number"), "5/8");
    Step(30, DT);
    // An exact comparison: after half a second the pop has to end on full size, not merely near
    // it.
    EXPECT_EQ(Find("Chapters/Gamma")->transform().localScale().x, 1.0f);
    EXPECT_EQ(Find("Chapters/Delta")->transform().localScale().x, 1.0f);

    // The earlier press only unlocked the chapter; a press on an open one selects it and moves on
    // to the level page.
    Press("Chapters/Gamma");  // now it opens
    // The leading :: is needed because the fixture's Chapter() function hides the enum of the same
    // name inside a test.
    EXPECT_EQ(manager().ChapterIndex(), ::Chapter::Gamma);
    EXPECT_EQ(gui::PageManager::Instance()->shown.back(), Page::Levels);
    EXPECT_EQ(played().back(), SoundEffect::Click);
}

TEST_F(Select, LevelsComeFourToARowWithTheirNumbersAndStarsOrAPadlock) {
    manager().SetChapterIndex(::Chapter::Beta);
    // Catalogue indices start at 0 and button names at 1, so levels[1] is the button Level2.
    Chapter(1).levels[1].obtainedStars = 2;
    LoadLevels();
    Find("Title")->GetComponent<gui::DynamicTitle>()->ChangeText();
    EXPECT_EQ(TextOf("Title"), "Beta");
    // Nine levels at four to a row give rows of 4, 4 and 1. The numbering runs on across rows, so
    // Level6 stands in Row2.
    ASSERT_EQ(Children("Grid"), 3);
    EXPECT_EQ(Children("Grid/Row1"), 4);
    EXPECT_EQ(Children("Grid/Row2"), 4);
    EXPECT_EQ(Children("Grid/Row3"), 1);
    EXPECT_EQ(TextOf("Grid/Row1/Level1/Text"), "1");
    EXPECT_EQ(TextOf("Grid/Row2/Level6/Text"), "6");
    EXPECT_TRUE(Shown("Grid/Row1/Level2/Star (1)"));
    EXPECT_TRUE(Shown("Grid/Row1/Level2/Star (2)"));
    EXPECT_FALSE(Shown("Grid/Row1/Level2/Star (3)"));
    // Level1 is open but has no stars yet, so its number shows without any.
    EXPECT_FALSE(Shown("Grid/Row1/Level1/Star (1)"));
    EXPECT_TRUE(Shown("Grid/Row3/Level9/Locker"));  // locked: a padlock and nothing else
    EXPECT_FALSE(Shown("Grid/Row3/Level9/Text"));
    EXPECT_FALSE(Shown("Grid/Row1/Level1/Locker"));

    // The count is kept rather than the last page, so that showing the same page again would be
    // noticed too.
    std::size_t pagesBefore = gui::PageManager::Instance()->shown.size();
    Press("Grid/Row2/Level7");  // locked: no action
    EXPECT_EQ(gui::PageManager::Instance()->shown.size(), pagesBefore);
    Press("Grid/Row2/Level6");
    // The sixth button stores the zero-based index 5, which the details label below turns back
    // into "Beta - 6".
    EXPECT_EQ(manager().LevelIndex(), 5);
    EXPECT_EQ(gui::PageManager::Instance()->shown.back(), Page::Play);
    EXPECT_EQ(played().back(), SoundEffect::Click);
    Find("Details")->GetComponent<gui::UpdateLevelDetails>()->UpdateText();
    EXPECT_EQ(TextOf("Details"), "Beta - 6");

    LoadLevels();  // a second visit replaces the rows
    EXPECT_EQ(Children("Grid"), 3);
}

TEST_F(Select, ALevelButtonWithoutItsPadlockStopsTheBuildAtThatButton) {
    // A level button with a Text child but no "Locker" child.
    AddTemplate("test/no_padlock", R"({"name": "LevelButton", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
        {"type": "ButtonTransition"}],
        "children": [{"name": "Text", "active": false, "components": [
          {"type": "RectTransform"}, {"type": "Text"}]}]})");
    // This generator stands under its own root, outside "UI", so the test looks it up through
    // scene() instead of the Find helper.
    auto result = Build(R"({"name": "Broken", "components": [{"type": "RectTransform"},
        {"type": "LevelButtonGenerator", "buttonRow": {"template": "ui/level_row"},
         "levelButton": {"template": "test/no_padlock"}}]})");
    ASSERT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
    manager().SetChapterIndex(::Chapter::Alpha);
    // SetUp opened both of Alpha's levels. Locking the second makes the generator need the padlock
    // there, after Level1 has been built without it.
    Chapter(0).levels[1].locked = true;
    scene().Find("Broken")->GetComponent<gui::LevelButtonGenerator>()->LoadLevel();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "button Level2 has no \"Locker\""));
    // The button that failed stays in the row beside Level1; the error does not take back what was
    // already made.
    EXPECT_EQ(scene().Find("Broken/Row1")->transform().childCount(), 2);
    EXPECT_NE(scene().Find("Broken/Row1/Level1"), nullptr);
}

}  // namespace
