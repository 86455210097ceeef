#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "game/shared/GameEnums.h"

namespace gui {

class PageTransition;
class PopUpSettings;

// One page of the catalogue and whether it counts as shown.
struct PageType {
    Page page = Page::Mainmenu;
    engine::Handle<PageTransition> transition;
    bool show = false;

    Page Name() const { return page; }
    bool IsShow() const { return show; }
    // Start the arrival (or the leaving) unless the page is already shown (or hidden).
    void Show();
    void Hide();

    static void Describe(engine::FieldTable<PageType>& fields);
};

// One popup of the catalogue, with the filler of its title and buttons.
struct PopupType {
    Popup popup = Popup::Normal;
    engine::Handle<PageTransition> transition;
    engine::Handle<PopUpSettings> settings;
    bool show = false;

    Popup Name() const { return popup; }
    PopUpSettings* Settings() const { return settings.get(); }
    bool IsShow() const { return show; }
    void Show();
    void Hide();

    static void Describe(engine::FieldTable<PopupType>& fields);
};

// The authored catalogue of pages and popups, looked up by their enumeration value.
class PageLoader : public engine::Component {
  public:
    std::vector<PageType> pages;
    std::vector<PopupType> popups;
    std::map<Page, std::size_t> pageDictionary;    // index into pages
    std::map<Popup, std::size_t> popupDictionary;  // index into popups

    static inline engine::Handle<PageLoader> _instance;
    static PageLoader* Instance() { return _instance.get(); }

    // The live loader's entry, or nullptr with an error logged when it is not catalogued.
    static PageType* GetPage(Page page);
    static PopupType* GetPopup(Popup popup);
    // The live loader's lists in authored order; empty when its catalogue could not be built.
    static std::span<PageType> Pages();
    static std::span<PopupType> Popups();

    void Awake() override;

  private:
    bool catalogued_ = false;  // both maps built without a value listed twice
};

}  // namespace gui
