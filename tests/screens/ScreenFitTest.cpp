// Every page, the popup and the HUD of the main scene on every screen shape the game supports:
// no text or button leaves the screen, no two buttons overlap, no text runs over a button it
// does not belong to or over another text, and captions stay inside their buttons. Read from
// the rects of the state dump, as a script would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/MainLevelFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/diagnostics/ScreenDump.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/SettingsManager.h"
#include "game/screens/PageManager.h"
#include "game/shared/GameEnums.h"

namespace {

struct Size {
    int width, height;
};
constexpr Size SIZES[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {432, 960},
                          {300, 900}, {1280, 720},  {1920, 1080}};

// What is put on screen: a page, or the popup over a shop page with the game's longest title.
struct Shown {
    const char* name;
    Page page;
    bool popup = false;
    bool everyChapterOpen = false;  // the chapter page at its fullest
};
// Every page as it is, then the two fullest states: the popup and every chapter open.
std::vector<Shown> Screens() {
    std::vector<Shown> screens;
    for (const auto& [name, page] : engine::EnumNames<Page>::values)
        screens.push_back({name.data(), page});
    screens.push_back({"Popup", Page::ShopExtraLife, true});
    screens.push_back({"Chapter (all open)", Page::Chapter, false, true});
    return screens;
}

constexpr const char* POPUP = "Screens/Popup";
// The pages that carry a coin badge, by the dump's page name.
const std::pair<std::string, std::string> PAGE_ROOTS[] = {
    {"ShopMain", "Screens/ShopMain"},           {"ShopExtraLife", "Screens/ShopExtraLife"},
    {"ShopExtraMove", "Screens/ShopExtraMove"}, {"ShopTrajectory", "Screens/ShopTrajectory"},
    {"ShopSkin", "Screens/ShopSkin"},           {"ShopCoin", "Screens/ShopCoin"},
};

struct Box {
    std::string path, text;
    float x0, y0, x1, y1;
};

Box ToBox(const engine::Json& entry, const char* textKey) {
    const engine::Json& r = entry["rect"];
    float x = r[0], y = r[1], w = r[2], h = r[3];
    return {entry["path"], entry[textKey], x, y, x + w, y + h};
}

bool Empty(const Box& b) {
    return b.x1 - b.x0 < 0.5f || b.y1 - b.y0 < 0.5f;
}

// Overlap by more than half a pixel both ways.
bool Overlap(const Box& a, const Box& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 0.5f &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 0.5f;
}

bool Inside(const Box& inner, const Box& outer, float slack = 0.5f) {
    return inner.x0 >= outer.x0 - slack && inner.y0 >= outer.y0 - slack &&
           inner.x1 <= outer.x1 + slack && inner.y1 <= outer.y1 + slack;
}

bool Under(const std::string& path, const std::string& root) {
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           path[root.size()] == '/';
}

std::string Describe(const Box& b) {
    return b.path + " \"" + b.text + "\" [" + std::to_string(int(b.x0)) + ", " +
           std::to_string(int(b.y0)) + ", " + std::to_string(int(b.x1 - b.x0)) + ", " +
           std::to_string(int(b.y1 - b.y0)) + "]";
}

// Whether two elements can be seen together: what a popup covers is out of sight behind it.
bool SeenTogether(const Box& a, const Box& b) {
    return Under(a.path, POPUP) == Under(b.path, POPUP);
}

// Whether the button at `path` is drawn: a hidden one (its image switched off) is not seen.
bool Drawn(engine::Scene& scene, const std::string& path) {
    engine::GameObject* object = scene.Find(path);
    const engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image && image->enabled();
}

// The element's own rectangle on screen.
Box OwnBox(engine::Scene& scene, const std::string& path) {
    engine::GameObject* object = scene.Find(path);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return {path, "", 0, 0, 0, 0};
    auto corners = rect->GetWorldCorners();
    return {path, "", corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// Every fault of one screen's labels and buttons, one line each.
std::vector<std::string> Faults(engine::Scene& scene, const engine::Json& dump, Size size) {
    std::vector<Box> labels, buttons;
    for (const engine::Json& entry : dump["labels"]) {
        Box box = ToBox(entry, "text");
        if (!Empty(box))
            labels.push_back(box);
    }
    for (const engine::Json& entry : dump["buttons"]) {
        Box box = ToBox(entry, "caption");
        if (!Empty(box) && Drawn(scene, box.path))
            buttons.push_back(box);
    }
    const Box screen{"screen", "", 0, 0, float(size.width), float(size.height)};
    std::vector<std::string> faults;
    for (const auto* list : {&labels, &buttons}) {
        for (const Box& b : *list) {
            if (!Inside(b, screen))
                faults.push_back("off screen: " + Describe(b));
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Box &a = buttons[i], &b = buttons[j];
            if (!Under(a.path, b.path) && !Under(b.path, a.path) && SeenTogether(a, b) &&
                Overlap(a, b))
                faults.push_back("buttons overlap: " + Describe(a) + " and " + Describe(b));
        }
    }
    for (const Box& label : labels) {
        if (!Inside(label, OwnBox(scene, label.path), 1.0f))
            faults.push_back("text wider than its box: " + Describe(label));
        for (const Box& button : buttons) {
            if (Under(label.path, button.path) && !Inside(label, button))
                faults.push_back("caption outside its button: " + Describe(label));
            if (!Under(label.path, button.path) && !Under(button.path, label.path) &&
                SeenTogether(label, button) && Overlap(label, button))
                faults.push_back("text over a button: " + Describe(label) + " on " +
                                 Describe(button));
        }
    }
    // The coin badge at the top of a page is a pill, not a button: no other text runs over it.
    std::string page = dump["page"];
    for (const auto& [name, root] : PAGE_ROOTS) {
        if (name != page || !scene.Find(root + "/Coins"))
            continue;
        Box pill = OwnBox(scene, root + "/Coins");
        for (const Box& label : labels) {
            if (!Under(label.path, pill.path) && SeenTogether(label, pill) && Overlap(label, pill))
                faults.push_back("text over the coin badge: " + Describe(label));
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (SeenTogether(labels[i], labels[j]) && Overlap(labels[i], labels[j]))
                faults.push_back("texts overlap: " + Describe(labels[i]) + " and " +
                                 Describe(labels[j]));
        }
    }
    return faults;
}

class ScreenFit : public MainLevelFixture {};

TEST_F(ScreenFit, EveryPageAndThePopupFitEveryScreenShape) {
    Start("Alpha/1");
    for (Size size : SIZES) {
        engine::Screen::width = size.width;
        engine::Screen::height = size.height;
        for (const Shown& shown : Screens()) {
            for (auto& chapter : controller::LevelLoader::ChapterList())
                chapter.locked = !shown.everyChapterOpen && chapter.Name() != Chapter::Alpha;
            gui::PageManager& pages = *gui::PageManager::Instance();
            pages.HideAllPopups();
            pages.ShowPage(shown.page);
            if (shown.popup)
                pages.Popup(Popup::Normal, "Oh no, You run out of zib coin!", {"get zib coins"},
                            {[] {}});
            Step(180);  // every arrival animation is over
            engine::Json dump = game::ScreenDump(scene());
            ASSERT_EQ(dump["page"], engine::EnumName(shown.page));
            ASSERT_EQ(dump["popup"]["shown"], shown.popup);
            if (shown.everyChapterOpen) {
                std::size_t chapters = 0;
                for (const engine::Json& b : dump["buttons"])
                    chapters += Under(b["path"], "Screens/Chapters/List");
                ASSERT_EQ(chapters, controller::LevelLoader::ChapterList().size());
            }
            for (const std::string& fault : Faults(scene(), dump, size))
                ADD_FAILURE() << size.width << "x" << size.height << " " << shown.name << ": "
                              << fault;
        }
    }
}

// The power-up drawer keeps to its screen edge in either hand: the stock badges on its buttons
// stick out towards the edge, never towards the board.
TEST_F(ScreenFit, ThePowerUpDrawerKeepsToItsEdgeInEitherHand) {
    Start("Alpha/1");
    Step(60);  // the play page is in
    const std::string drawer = "Canvas/PlayPage/PowerUps";
    scene().Find(drawer + "/Toggle")->GetComponent<engine::Button>()->Press();
    for (bool left : {false, true}) {
        controller::SettingsManager::Instance()->SetLeftHanded(left);
        Step(60);
        engine::UiSystem(scene()).Collect();  // laid out for this frame
        Box column = OwnBox(scene(), drawer);
        for (const char* button : {"ExtraLifeButton", "ExtraMoveButton", "TrajectoryButton"}) {
            Box badge = OwnBox(scene(), drawer + "/" + button + "/Stock");
            EXPECT_GT(badge.x1 - badge.x0, 1.0f) << button << " is shown";
            if (left)
                EXPECT_LE(badge.x1, column.x1 + 0.5f) << button << " left-handed";
            else
                EXPECT_GE(badge.x0, column.x0 - 0.5f) << button << " right-handed";
        }
    }
}

}  // namespace
