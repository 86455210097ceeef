/*
 * Pairs string names with the interface component types and with those of their fields and methods
 * that are to be reached by name. RegisterScreenComponents is the way in; it hands one registry
 * through four local helpers, which share no other state. The compiler checks the member pointers
 * but not the strings beside them, so renaming a C++ member leaves its registered name as it was.
 * A new component needs its header included here, since a member pointer can only be formed from a
 * complete class.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/AudioDeviceNote.h"
#include "game/screens/BackKey.h"
#include "game/screens/ButtonTransition.h"
#include "game/screens/CaptionFollowsImage.h"
#include "game/screens/ChapterButtonGenerator.h"
#include "game/screens/DynamicTitle.h"
#include "game/screens/LevelButtonGenerator.h"
#include "game/screens/LevelIntro.h"
#include "game/screens/MenuFingerAnimation.h"
#include "game/screens/MirroredCorners.h"
#include "game/screens/MovePips.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageManager.h"
#include "game/screens/PageTransition.h"
#include "game/screens/PopUpSettings.h"
#include "game/screens/SettingSwitch.h"
#include "game/screens/ShowHideButton.h"
#include "game/screens/StackLayout.h"
#include "game/screens/StarGroupAnimation.h"
#include "game/screens/StartSplash.h"
#include "game/screens/TextTransition.h"
#include "game/screens/TutorialFingerAnimation.h"
#include "game/screens/UpdateLevelDetails.h"

namespace gui {

namespace {

void RegisterPages(engine::ComponentRegistry& r) {
    // The cast names the ShowPage signature to bind, the one taking an int. The address of an
    // overloaded method has no single type for a template to deduce, so the choice has to be
    // spelled out.
    r.Register<PageManager>("PageManager")
        .Method("ShowPage", static_cast<void (PageManager::*)(int)>(&PageManager::ShowPage))
        .Method("HideAllPages", &PageManager::HideAllPages)
        .Method("HideAllPopups", &PageManager::HideAllPopups);
    r.Register<PageLoader>("PageLoader")
        .Field("pages", &PageLoader::pages)
        .Field("popups", &PageLoader::popups);
    r.Register<PageTransition>("PageTransition")
        .Field("endAlpha", &PageTransition::endAlpha)
        .Field("inTransition", &PageTransition::inTransition)
        .Field("outTransition", &PageTransition::outTransition)
        .Method("Show", &PageTransition::Show)
        .Method("Hide", &PageTransition::Hide);
    r.Register<BackKey>("BackKey")
        .Field("backButtons", &BackKey::backButtons)
        .Field("quitTitle", &BackKey::quitTitle)
        .Field("quitCaption", &BackKey::quitCaption);
    r.Register<PopUpSettings>("PopUpSettings")
        .Field("title", &PopUpSettings::title)
        .Field("buttons", &PopUpSettings::buttons);
}

void RegisterAnimations(engine::ComponentRegistry& r) {
    r.Register<ButtonTransition>("ButtonTransition")
        .Field("endAlpha", &ButtonTransition::endAlpha)
        .Field("overrideImage", &ButtonTransition::overrideImage)
        .Method("Show", &ButtonTransition::Show)
        .Method("Hide", &ButtonTransition::Hide);
    r.Register<TextTransition>("TextTransition")
        .Field("endAlpha", &TextTransition::endAlpha)
        .Method("Show", &TextTransition::Show)
        .Method("Hide", &TextTransition::Hide);
    // Show goes in twice under one name, and each cast picks an overload: the one without
    // arguments reads GameManager::stars and passes it to the one taking a count. Both therefore
    // end in the same inTransition routine.
    r.Register<StarGroupAnimation>("StarGroupAnimation")
        .Field("Stars", &StarGroupAnimation::Stars)
        .Field("nextButton", &StarGroupAnimation::nextButton)
        .Field("chapterButton", &StarGroupAnimation::chapterButton)
        .Method("Show", static_cast<void (StarGroupAnimation::*)()>(&StarGroupAnimation::Show))
        .Method("Show", static_cast<void (StarGroupAnimation::*)(int)>(&StarGroupAnimation::Show))
        .Method("Hide", &StarGroupAnimation::Hide);
    // rectTransform, starting and triggered are public too but have no entry. The elements of
    // showHideList are structs with a field table of their own, described by
    // ShowHideObject::Describe.
    r.Register<ShowHideButton>("ShowHideButton")
        .Field("position", &ShowHideButton::position)
        .Field("rotation", &ShowHideButton::rotation)
        .Field("scale", &ShowHideButton::scale)
        .Field("time", &ShowHideButton::time)
        .Field("showHideList", &ShowHideButton::showHideList)
        .Method("Toggle", &ShowHideButton::Toggle);
    // Each of the three handles may be left empty: Splash and SetColors test them before use, so a
    // missing part is simply passed over.
    r.Register<StartSplash>("StartSplash")
        .Field("background", &StartSplash::background)
        .Field("icon", &StartSplash::icon)
        .Field("text", &StartSplash::text);
    // There is nothing to fill in by name: Start finds the rectangle and the image on the
    // component's own object, and continueAnimation begins as true.
    r.Register<TutorialFingerAnimation>("TutorialFingerAnimation");
    r.Register<MenuFingerAnimation>("MenuFingerAnimation")
        .Field("plays", &MenuFingerAnimation::plays)
        .Method("Replay", &MenuFingerAnimation::Replay);
    r.Register<CaptionFollowsImage>("CaptionFollowsImage");
}

void RegisterSelection(engine::ComponentRegistry& r) {
    r.Register<ChapterButtonGenerator>("ChapterButtonGenerator")
        .Field("chapterButton", &ChapterButtonGenerator::chapterButton)
        .Method("LoadChapter", &ChapterButtonGenerator::LoadChapter)
        .Method("UnloadChapter", &ChapterButtonGenerator::UnloadChapter);
    r.Register<LevelButtonGenerator>("LevelButtonGenerator")
        .Field("buttonRow", &LevelButtonGenerator::buttonRow)
        .Field("levelButton", &LevelButtonGenerator::levelButton)
        .Method("LoadLevel", &LevelButtonGenerator::LoadLevel)
        .Method("UnloadLevel", &LevelButtonGenerator::UnloadLevel);
    r.Register<DynamicTitle>("DynamicTitle").Method("ChangeText", &DynamicTitle::ChangeText);
    r.Register<UpdateLevelDetails>("UpdateLevelDetails")
        .Method("UpdateText", &UpdateLevelDetails::UpdateText);
    r.Register<StackLayout>("StackLayout").Field("step", &StackLayout::step);
}

void RegisterHud(engine::ComponentRegistry& r) {
    r.Register<AudioDeviceNote>("AudioDeviceNote").Field("message", &AudioDeviceNote::message);
    // The setting field is an enum whose names stand in the EnumNames table in Setting.h, so a new
    // Setting value needs a row there too. Toggle runs turnOff when the setting is on and turnOn
    // when it is off, then reads the state back through IsOn. knobTravel is measured from the
    // centre: 40 puts the knob at x = 40 or -40, a span of 80.
    r.Register<SettingSwitch>("SettingSwitch")
        .Field("setting", &SettingSwitch::setting)
        .Field("turnOn", &SettingSwitch::turnOn)
        .Field("turnOff", &SettingSwitch::turnOff)
        .Field("knob", &SettingSwitch::knob)
        .Field("track", &SettingSwitch::track)
        .Field("stateLabel", &SettingSwitch::stateLabel)
        .Field("knobTravel", &SettingSwitch::knobTravel)
        .Field("onColor", &SettingSwitch::onColor)
        .Field("offColor", &SettingSwitch::offColor)
        .Method("Toggle", &SettingSwitch::Toggle);
    r.Register<MovePips>("MovePips")
        .Field("pips", &MovePips::pips)
        .Field("litColor", &MovePips::litColor)
        .Field("spentColor", &MovePips::spentColor);
    r.Register<MirroredCorners>("MirroredCorners").Field("corners", &MirroredCorners::corners);
    r.Register<LevelIntro>("LevelIntro")
        .Field("tip", &LevelIntro::tip)
        .Field("band", &LevelIntro::band)
        .Field("finger", &LevelIntro::finger);
}

}  // namespace

// No helper uses a result of another, so a new component may go into whichever group suits it.
void RegisterScreenComponents(engine::ComponentRegistry& r) {
    RegisterPages(r);
    RegisterAnimations(r);
    RegisterSelection(r);
    RegisterHud(r);
}

}  // namespace gui
