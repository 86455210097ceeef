/*
 * Builds a button for each chapter from a given catalogue index up to the first locked one, and
 * starts their arrival and departure. LoadChapter empties the container and calls AddButtons,
 * which has Fill dress each button and attach its press. A press on the locked button tries to
 * unlock its chapter; on success that button becomes an ordinary one and AddButtons carries on
 * after it. An open button records its chapter in LevelManager, then asks PageManager for the
 * level page.
 */
#include "game/screens/ChapterButtonGenerator.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/screens/ButtonParts.h"
#include "game/screens/PageManager.h"

namespace gui {

namespace {

void PlaySound(SoundEffect effect) {
    if (controller::AudioManager* audio = controller::AudioManager::Instance())
        audio->PlaySoundEffect(effect);
}

std::string NameOf(Chapter chapter) {
    return std::string(engine::EnumName(chapter));
}

// The chapter's place in the catalogue (its size when it is not there).
std::size_t PlaceOf(Chapter chapter) {
    auto chapters = controller::LevelLoader::ChapterList();
    std::size_t i = 0;
    while (i < chapters.size() && chapters[i].Name() != chapter)
        ++i;
    return i;
}

}  // namespace

void ChapterButtonGenerator::OpenOnPress(engine::Button& button, Chapter chapter) {
    button.onClick.AddListener([chapter] {
        // The choice is stored before the page is asked for, so whatever the level page reads on
        // arrival is already the new chapter.
        if (controller::LevelManager* manager = controller::LevelManager::Instance())
            manager->SetChapterIndex(chapter);
        if (PageManager* pages = PageManager::Instance())
            pages->ShowPage(Page::Levels);
        PlaySound(SoundEffect::Click);
    });
}

// The result steers the loop in AddButtons: true goes on to the next chapter, false ends the row.
bool ChapterButtonGenerator::Fill(engine::GameObject& button, Chapter chapter, bool locked,
                                  int required) {
    engine::Button* press = button.GetComponent<engine::Button>();
    if (!locked) {
        ShowLabel(button, "Text", NameOf(chapter));
        if (press)
            OpenOnPress(*press, chapter);
        return true;
    }
    ShowLabel(
        button, "Number",
        std::to_string(controller::LevelManager::totalStars()) + "/" + std::to_string(required));
    SwitchPart(button, "Locker", true);
    SwitchPart(button, "Star", true);
    if (!press)
        return false;
    // The listener outlives this call, so it holds handles and checks them at press time. A button
    // already gone ends the press before UnlockChapter is tried.
    engine::Handle<engine::GameObject> self(button);
    engine::Handle<ChapterButtonGenerator> page(this);
    press->onClick.AddListener([self, page, chapter] {
        controller::LevelManager* manager = controller::LevelManager::Instance();
        engine::GameObject* b = self.get();
        if (!manager || !b || !manager->UnlockChapter(chapter))
            return;  // not enough stars yet: the button stays as it is, silently
        SwitchPart(*b, "Number", false);
        SwitchPart(*b, "Locker", false);
        SwitchPart(*b, "Star", false);
        ShowLabel(*b, "Text", NameOf(chapter));
        PlaySound(SoundEffect::StarOne);
        if (engine::Button* unlocked = b->GetComponent<engine::Button>()) {
            // Replacing the listeners inside one of them: the event runs a copy of the list.
            unlocked->onClick.RemoveAllListeners();
            OpenOnPress(*unlocked, chapter);
        }
        StartTransitions(*b, true, false);  // the celebration: it pops in again, opened
        // Unlocking the chapter at index 1 continues from index 2. Had the chapter left the
        // catalogue, PlaceOf gives its size and the loop adds nothing.
        if (ChapterButtonGenerator* generator = page.get())
            generator->AddButtons(PlaceOf(chapter) + 1);
    });
    return false;
}

void ChapterButtonGenerator::AddButtons(std::size_t first) {
    const engine::Template* tmpl = chapterButton.get();
    if (!tmpl) {
        engine::Log::Error("ChapterButtonGenerator: no chapter button template");
        return;
    }
    auto chapters = controller::LevelLoader::ChapterList();
    std::vector<engine::GameObject*> made;
    for (std::size_t i = first; i < chapters.size(); ++i) {
        const controller::LevelLoader::ChapterType& chapter = chapters[i];
        engine::GameObject* button = scene().Instantiate(*tmpl, &transform());
        if (!button)
            return;
        button->SetName(NameOf(chapter.Name()));  // so a script presses it by its path
        made.push_back(button);
        // Tested after the push, so the locked button is in the list and arrives with the others:
        // open, open, locked, locked makes three buttons.
        if (!Fill(*button, chapter.Name(), chapter.IsLocked(), chapter.RequiredStars()))
            break;
    }
    // Only the buttons made by this call arrive; those already on the page are not replayed.
    for (engine::GameObject* button : made) {
        if (!StartTransitions(*button, true, true))
            return;
        engine::Transform& t = button->transform();
        for (int i = 0; i < t.childCount(); ++i)
            StartTransitions(t.GetChild(i).gameObject(), true, false);
    }
}

void ChapterButtonGenerator::LoadChapter() {
    // AddButtons only appends, so without this a second visit would repeat the buttons.
    ClearChildren(transform());
    AddButtons(0);
}

// This only starts the leaving transitions and destroys nothing itself; the next LoadChapter
// clears the container.
void ChapterButtonGenerator::UnloadChapter() {
    engine::Transform& container = transform();
    for (int i = 0; i < container.childCount(); ++i) {
        engine::GameObject& button = container.GetChild(i).gameObject();
        StartTransitions(button, false, false);
        engine::Transform& t = button.transform();
        for (int j = 0; j < t.childCount(); ++j)
            StartTransitions(t.GetChild(j).gameObject(), false, false);
    }
}

}  // namespace gui
