// Pages and popups: the two-step cross-fade in real time, the catalogue's flags, the popup's
// filler, and the faults of a badly authored catalogue.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/ScreenDump.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageManager.h"
#include "game/screens/PopUpSettings.h"
#include "screens/ScreensFixture.h"

namespace {

using gui::PageLoader;
using gui::PageManager;

using screens_test::NoteCall;

// Builds one page's JSON in its parked state: the anchors stretch it over its parent, and the same
// -10000 in both offsets pushes it aside as a whole, so its size stays that of the parent. Its
// transition lists write notes such as "Menu in" and "Menu out", which the tests read back from
// the probe. `more` lands after the components array, so it has to begin with a comma, as the
// popup's children do.
std::string PageNode(const std::string& name, bool withGradient = true,
                     const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
         "offsetMin": [-10000, 0], "offsetMax": [-10000, 0]},
        {"type": "Image"},)" +
           (withGradient
                ? R"({"type": "Gradient", "color1": [1, 1, 1, 0], "color2": [0, 0, 0, 0]},)"
                : "") +
           R"({"type": "PageTransition", "inTransition": [)" + NoteCall(name + " in") +
           R"(], "outTransition": [)" + NoteCall(name + " out") + "]}]" + more + "}";
}

// A test calls BuildPages before anything else, because the accessors below look up what it built.
// Frames run in Step, so whatever is read straight after a call is the work of the call itself.
class Pages : public screens_test::ScreensFixture {
  protected:
    // A menu, a chapter page and a popup with one button; `pages` is the loader's page list.
    void BuildPages(const std::string& pages = R"([
            {"page": "Mainmenu", "transition": {"ref": "Canvas/Menu"}},
            {"page": "Chapter", "transition": {"ref": "Canvas/Chapters"}}])",
                    bool menuGradient = true) {
        // The refs are written from below UI, while the accessors search from the root, hence
        // their "UI/Canvas/" prefix. The popup entry stays the same whatever page list is passed
        // in.
        BuildOk(R"({"name": "UI", "children": [
            {"name": "Probe", "components": [{"type": "ScreenProbe"}]},
            {"name": "Services", "components": [{"type": "PageManager"},
              {"type": "PageLoader", "pages": )" +
                pages + R"(, "popups": [
                {"popup": "Normal", "transition": {"ref": "Canvas/Popup"},
                 "settings": {"ref": "PopupFiller"}}]}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                PageNode("Menu", menuGradient) +
                ", " + PageNode("Chapters") + ", " + PageNode("Popup", true, R"(, "children": [
                 {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                 {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Image"},
                   {"type": "Button", "onClick": [)" + NoteCall("authored") + R"(]}],
                  "children": [{"name": "Caption", "components": [{"type": "RectTransform"},
                                {"type": "Text", "text": "old"}]}]}])") +
                R"(
            ]},
            {"name": "PopupFiller", "components": [{"type": "PopUpSettings",
              "title": {"ref": "Canvas/Popup/Title"}, "buttons": [{"ref": "Canvas/Popup/Ok"}]}]}]})");
    }
    PageManager& pages() { return *PageManager::Instance(); }
    engine::RectTransform& Rect(const std::string& name) {
        return Get<engine::RectTransform>("UI/Canvas/" + name);
    }
    float Alpha(const std::string& name) {
        return Get<engine::Gradient>("UI/Canvas/" + name).color1.a;
    }
    // Not the opposite of Placed: a page at another offset is neither, so a test asserts the one
    // it means. Both offsets are compared because moving just one would stretch the page instead
    // of shifting it.
    bool Parked(const std::string& name) {
        return Rect(name).offsetMin().x == -10000 && Rect(name).offsetMax().x == -10000;
    }
    bool Placed(const std::string& name) {
        return Rect(name).offsetMin().x == 0 && Rect(name).offsetMax().x == 0;
    }
};

TEST_F(Pages, ASwitchCrossFadesInRealTimeWhileTheGameIsPaused) {
    BuildPages();
    pages().ShowPage(Page::Mainmenu);
    // Half a second lets the first arrival finish. Its notes are then cleared, so the lists below
    // hold the switch alone.
    Step(30, DT);
    ASSERT_TRUE(Placed("Menu"));
    probe().notes.clear();

    // With the scale at 0, scaled game time stands still, so a fade counted in it would never move
    // on.
    engine::Time::timeScale = 0.0f;
    pages().ShowPage(Page::Chapter);
    EXPECT_EQ(probe().Names(), std::vector<std::string>{"Menu out"});  // at the call
    // The flags change inside ShowPage, well before the picture does: Menu already counts as
    // hidden while it is still placed and fading.
    EXPECT_FALSE(PageLoader::GetPage(Page::Mainmenu)->IsShow());
    EXPECT_TRUE(PageLoader::GetPage(Page::Chapter)->IsShow());

    Step(12, DT);  // 0.2 s: the menu has faded, the chapter page still waits
    EXPECT_TRUE(Parked("Chapters"));
    EXPECT_TRUE(Placed("Menu"));
    EXPECT_LT(Alpha("Menu"), 0.1f);
    Step(1, DT);  // the 0.21 s are up: one parks, the other is placed, in the same frame
    EXPECT_TRUE(Parked("Menu"));
    EXPECT_TRUE(Placed("Chapters"));
    EXPECT_EQ(Alpha("Menu"), 0.0f);
    EXPECT_EQ(probe().Names(), (std::vector<std::string>{"Menu out", "Chapters in"}));
    // 0.21 s is not a whole number of frames: 12 frames make 0.2 s, 13 make about 0.217 s, so the
    // arrival falls on the 13th.
    EXPECT_NEAR(Between("Menu out", "Chapters in"), 13 * DT, 1e-6);

    Step(13, DT);
    // Compared without a tolerance, so the fade has to land on its end value rather than stop
    // close to it.
    EXPECT_EQ(Alpha("Chapters"), 0.9f);  // exactly the default endAlpha
    EXPECT_EQ(Get<engine::Gradient>("UI/Canvas/Chapters").color2.a, 0.9f);
}

TEST_F(Pages, ShowingTheShownPageAgainFadesItOutAndBackIntoPlace) {
    BuildPages();
    pages().ShowPage(Page::Mainmenu);
    Step(30, DT);
    probe().notes.clear();

    pages().ShowPage(Page::Mainmenu);
    Step(30, DT);
    EXPECT_EQ(probe().Names(), (std::vector<std::string>{"Menu out", "Menu in"}));
    EXPECT_NEAR(Between("Menu out", "Menu in"), 13 * DT, 1e-6);
    EXPECT_TRUE(Placed("Menu"));  // parked and placed again in one frame: placed wins
    EXPECT_EQ(Alpha("Menu"), 0.9f);
    // The list records requests, not changes, so asking for the same page twice leaves two
    // entries.
    EXPECT_EQ(pages().shown, (std::vector<Page>{Page::Mainmenu, Page::Mainmenu}));
}

// Menu starts hidden, so Hide does nothing, the first Show plays the arrival and the second is
// ignored: one note in all. This is why ShowPage has to hide a shown page before it can bring it
// in again.
TEST_F(Pages, ShowAndHideActOnlyWhenTheFlagChanges) {
    BuildPages();
    gui::PageType* menu = PageLoader::GetPage(Page::Mainmenu);
    menu->Hide();
    menu->Show();
    menu->Show();
    Step(30, DT);
    EXPECT_EQ(probe().Names(), std::vector<std::string>{"Menu in"});
    EXPECT_EQ(PageLoader::Pages().size(), 2u);
    // The catalogue keeps the order of the authored list, so Chapter, listed second, is at index
    // 1.
    EXPECT_EQ(PageLoader::Pages()[1].Name(), Page::Chapter);
}

TEST_F(Pages, APopupGetsItsTextsAndActionAndStaysUpOverAPageSwitch) {
    BuildPages();
    // Two counters tell which action a press ran. The actions capture them by reference, so they
    // have to outlive the last press.
    int first = 0, second = 0;
    pages().Popup(Popup::Normal, "Buy a life?", {"YES"}, {[&] { ++first; }});
    Step(30, DT);
    auto& ok = Get<engine::Button>("UI/Canvas/Popup/Ok");
    EXPECT_EQ(Get<engine::Text>("UI/Canvas/Popup/Title").text, "Buy a life?");
    EXPECT_EQ(Get<engine::Text>("UI/Canvas/Popup/Ok/Caption").text, "YES");
    ok.Press();
    EXPECT_EQ(first, 1);

    // The same popup again: the new texts at once, while it fades out and back in.
    probe().notes.clear();
    pages().Popup(Popup::Normal, "Watch a video?", {"WATCH"}, {[&] { ++second; }});
    EXPECT_EQ(Get<engine::Text>("UI/Canvas/Popup/Title").text, "Watch a video?");
    // Read before any Step: the filler writes texts and captions during the call and does not wait
    // for the fade.
    EXPECT_EQ(PageLoader::GetPopup(Popup::Normal)->Settings()->Captions(),
              std::vector<std::string>{"WATCH"});
    pages().ShowPage(Page::Chapter);
    Step(30, DT);
    // No page was up, yet "Chapters in" comes last: an arriving page sits out the wait even when
    // nothing has to leave. The popup started its own wait earlier, so its note comes first.
    EXPECT_EQ(probe().Names(), (std::vector<std::string>{"Popup out", "Popup in", "Chapters in"}));
    EXPECT_TRUE(Placed("Popup"));
    EXPECT_TRUE(PageLoader::GetPopup(Popup::Normal)->IsShow());

    ok.Press();  // the new action replaces the old one; the authored press stays
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Shows that the authored call still runs, not whether it runs before or after the action,
    // since the actions write no notes.
    EXPECT_EQ(probe().Names().back(), "authored");

    // A page switch leaves the popup's flag alone, so it takes this call to bring it down. It
    // parks after its fade, hence the Step before the check.
    pages().HideAllPopups();
    Step(30, DT);
    EXPECT_TRUE(Parked("Popup"));
}

TEST_F(Pages, SetupIgnoresSpareCaptionsAndRefusesMissingOnes) {
    BuildPages();
    int used = 0, spare = 0;
    pages().Popup(Popup::Normal, "Two", {"ONE", "TWO"}, {[&] { ++used; }, [&] { ++spare; }});
    // Pressed without a Step in between: the action is wired during the Popup call. Captions and
    // actions are matched to buttons by index, so "ONE" and the first action go to the single
    // button and the second pair is dropped.
    Get<engine::Button>("UI/Canvas/Popup/Ok").Press();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(spare, 0);
    EXPECT_EQ(Get<engine::Text>("UI/Canvas/Popup/Ok/Caption").text, "ONE");

    // Lowers the flag first, so the check below shows that the refused call did not raise it.
    pages().HideAllPopups();
    pages().Popup(Popup::Normal, "None", {}, {});
    EXPECT_FALSE(PageLoader::GetPopup(Popup::Normal)->IsShow());
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "PopUpSettings on PopupFiller: no caption or action for button 0"));
}

TEST_F(Pages, TheDumpReadsWhatIsShownAndWhatCanBePressed) {
    BuildPages();
    EXPECT_EQ(game::ScreenDump(scene())["page"], nullptr);
    pages().ShowPage(Page::Chapter);
    pages().Popup(Popup::Normal, "Buy a life?", {"YES"}, {[] {}});
    Step(30, DT);
    engine::Json dump = game::ScreenDump(scene());
    engine::Json rects;
    for (auto* list : {&dump["labels"], &dump["buttons"]}) {
        for (engine::Json& entry : *list) {
            // The rectangles are copied out by path before they are erased. The rest can then be
            // compared exactly, while sizes that depend on glyphs get tolerances.
            rects[entry["path"].get<std::string>()] = entry["rect"];
            entry.erase("rect");
        }
    }
    // Comparing the whole dump also proves what is absent: a stray label or button from another
    // page would fail it.
    EXPECT_EQ(dump, engine::Json::parse(R"({
        "page": "Chapter",
        "popup": {"shown": true, "name": "Normal", "title": "Buy a life?", "captions": ["YES"]},
        "labels": [{"path": "UI/Canvas/Popup/Title", "text": "Buy a life?"},
                   {"path": "UI/Canvas/Popup/Ok/Caption", "text": "YES"}],
        "buttons": [{"path": "UI/Canvas/Popup/Ok", "caption": "YES", "interactable": true}]})"));

    // Screen pixels from the lower-left at 540x960 (half the reference size): the button's
    // 100-unit box at the centre, its caption's glyphs (20 px high) inside it, centred.
    EXPECT_EQ(rects["UI/Canvas/Popup/Ok"], engine::Json::parse("[245, 455, 50, 50]"));
    const engine::Json& caption = rects["UI/Canvas/Popup/Ok/Caption"];
    float x = caption[0], y = caption[1], w = caption[2], h = caption[3];
    EXPECT_GT(w, 20);
    EXPECT_LT(w, 50);
    EXPECT_GT(h, 8);
    EXPECT_LE(h, 24);
    // The centre is checked because the width depends on the glyphs: a caption 34 wide would have
    // to start near 253, as 253 + 17 = 270.
    EXPECT_NEAR(x + w / 2, 270, 1.5);
    EXPECT_NEAR(y + h / 2, 480, 3);
    // The title wraps in its 50-pixel box: several lines, none wider than the box.
    const engine::Json& title = rects["UI/Canvas/Popup/Title"];
    EXPECT_LE(title[2].get<float>(), 50);
    // h, the height of the one-line caption, serves as the measure for the wrapped title.
    EXPECT_GT(title[3].get<float>(), 2 * h);
}

// A page asked for that is not catalogued, or a number that is no page: every page leaves
// and none arrives.
TEST_F(Pages, AnUncataloguedPageLeavesNoPageShown) {
    BuildPages();
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (auto ask : {+[](PageManager& p) { p.ShowPage(Page::Win); },
                     +[](PageManager& p) { p.ShowPage(99); }}) {
        // Each round brings Menu back first, so the second request also has a page to take away.
        pages().ShowPage(Page::Mainmenu);
        Step(30, DT);
        ask(pages());
        Step(30, DT);
        EXPECT_TRUE(Parked("Menu"));
        EXPECT_FALSE(PageLoader::GetPage(Page::Mainmenu)->IsShow());
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "PageLoader: no page Win in the catalogue"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "ShowPage: 99 is no page"));
}

TEST_F(Pages, APageListedTwiceLeavesTheCatalogueUnusable) {
    BuildPages(R"([{"page": "Mainmenu", "transition": {"ref": "Canvas/Menu"}},
                   {"page": "Mainmenu", "transition": {"ref": "Canvas/Chapters"}}])");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "PageLoader: Mainmenu is listed twice"));
    EXPECT_TRUE(PageLoader::Pages().empty());
    // The fault is in the page list, but the popups go too: one duplicate empties the whole
    // catalogue.
    EXPECT_TRUE(PageLoader::Popups().empty());
}

TEST_F(Pages, APageWithoutItsGradientStopsWithAnError) {
    BuildPages(R"([{"page": "Mainmenu", "transition": {"ref": "Canvas/Menu"}}])", false);
    pages().ShowPage(Page::Mainmenu);
    Step(30, DT);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "PageTransition on Menu needs a Gradient on its object"));
    // The transition gives up before placing the page, so Menu keeps its authored offsets.
    EXPECT_TRUE(Parked("Menu"));
}

}  // namespace
