/*
 * Holds the catalogue of pages and popups, finds entries by their enumeration value and starts
 * their transitions. Awake registers the loader and builds an index for each list; GetPage and
 * GetPopup look entries up through these, while Pages and Popups hand out the whole lists. Showing
 * or hiding an entry goes through Switch, whose flag keeps a repeated request from starting the
 * same routine again.
 */
#include "game/screens/PageLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "game/screens/PageTransition.h"
#include "game/screens/PopUpSettings.h"

namespace gui {

namespace {

// Starts the entry's routine when its flag changes; an entry without a transition changes its
// flag only, with an error.
template <class Entry>
void Switch(Entry& entry, bool show) {
    // The flag is also an authored field: a page that starts on screen needs it set, or its first
    // Hide returns here and the page stays up.
    if (entry.show == show)
        return;
    entry.show = show;
    PageTransition* transition = entry.transition.get();
    if (!transition) {
        engine::Log::Error(std::string(engine::EnumName(entry.Name())) + " has no PageTransition");
        return;
    }
    if (show)
        transition->Show();
    else
        transition->Hide();
}

// Builds value -> index; false at the first value listed twice.
template <class Entry, class Key>
bool Index(const std::vector<Entry>& entries, Key Entry::*key, std::map<Key, std::size_t>& out) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Key value = entries[i].*key;
        // emplace keeps the earlier entry when the value is already there, so the first one listed
        // remains indexed and the entries after the duplicate are not reached.
        if (!out.emplace(value, i).second) {
            engine::Log::Error("PageLoader: " + std::string(engine::EnumName(value)) +
                               " is listed twice");
            return false;
        }
    }
    return true;
}

template <class Entry, class Key>
Entry* Find(std::vector<Entry>& entries, const std::map<Key, std::size_t>& dictionary, Key key,
            const char* kind) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        engine::Log::Error(std::string("PageLoader: no ") + kind + " " +
                           std::string(engine::EnumName(key)) + " in the catalogue");
        return nullptr;
    }
    // Points into the vector itself, so changes reach the catalogue. Adding, removing or
    // reordering entries after Awake would make the stored indexes and such pointers wrong.
    return &entries[found->second];
}

}  // namespace

void PageType::Show() {
    Switch(*this, true);
}
void PageType::Hide() {
    Switch(*this, false);
}
void PopupType::Show() {
    Switch(*this, true);
}
void PopupType::Hide() {
    Switch(*this, false);
}

void PageType::Describe(engine::FieldTable<PageType>& fields) {
    fields.Field("page", &PageType::page)
        .Field("transition", &PageType::transition)
        .Field("show", &PageType::show);
}

void PopupType::Describe(engine::FieldTable<PopupType>& fields) {
    fields.Field("popup", &PopupType::popup)
        .Field("transition", &PopupType::transition)
        .Field("settings", &PopupType::settings)
        .Field("show", &PopupType::show);
}

void PageLoader::Awake() {
    if (!_instance)
        _instance = this;
    // The second call runs only if the first succeeds: a page listed twice leaves popupDictionary
    // empty, and GetPopup then finds nothing.
    catalogued_ = Index(pages, &PageType::page, pageDictionary) &&
                  Index(popups, &PopupType::popup, popupDictionary);
}

PageType* PageLoader::GetPage(Page page) {
    PageLoader* loader = Instance();
    if (!loader) {
        engine::Log::Error("PageLoader: no page catalogue in the scene");
        return nullptr;
    }
    return Find(loader->pages, loader->pageDictionary, page, "page");
}

PopupType* PageLoader::GetPopup(Popup popup) {
    PageLoader* loader = Instance();
    if (!loader) {
        engine::Log::Error("PageLoader: no popup catalogue in the scene");
        return nullptr;
    }
    return Find(loader->popups, loader->popupDictionary, popup, "popup");
}

std::span<PageType> PageLoader::Pages() {
    PageLoader* loader = Instance();
    // Stricter than GetPage, which still finds the values indexed before a duplicate.
    return loader && loader->catalogued_ ? std::span<PageType>(loader->pages)
                                         : std::span<PageType>();
}

std::span<PopupType> PageLoader::Popups() {
    PageLoader* loader = Instance();
    return loader && loader->catalogued_ ? std::span<PopupType>(loader->popups)
                                         : std::span<PopupType>();
}

}  // namespace gui
