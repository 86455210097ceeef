/*
 * Enters the components for coins, power-ups, advertisements and skins in the component registry,
 * each under a string name with the fields and methods it offers. A single function does the work,
 * and a local template covers the three power-ups, which expose the same members under different
 * names.
 */
#include "game/screens/ShopComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/AdsButton.h"
#include "game/screens/BuyPowerUpButton.h"
#include "game/screens/CarromSkin.h"
#include "game/screens/CoinsCountUpdate.h"
#include "game/screens/CoinsEarnedText.h"
#include "game/screens/ExtraLife.h"
#include "game/screens/ExtraMove.h"
#include "game/screens/PowerUpCountUpdate.h"
#include "game/screens/SkinButton.h"
#include "game/screens/Trajectory.h"

namespace {

// Kind must have count, countUpdate, offer, Refresh and Use, its own or inherited, or the
// instantiation does not compile. Trajectory declares only Action, so it gets them through
// APowerUp, and a pointer such as &Kind::count then has a base as its class. The name is a
// parameter because the template does not derive a string from the type.
template <class Kind>
void RegisterPowerUp(engine::ComponentRegistry& r, const char* name) {
    r.Register<Kind>(name)
        .Field("count", &Kind::count)
        .Field("countUpdate", &Kind::countUpdate)
        .Field("offer", &Kind::offer)
        .Method("Refresh", &Kind::Refresh)
        .Method("Use", &Kind::Use);
}

}  // namespace

void RegisterShopComponents(engine::ComponentRegistry& r) {
    r.Register<BuyPowerUpButton>("BuyPowerUpButton")
        .Field("item", &BuyPowerUpButton::item)
        .Field("amount", &BuyPowerUpButton::amount)
        .Field("cost", &BuyPowerUpButton::cost)
        .Field("powerUpCounts", &BuyPowerUpButton::powerUpCounts)
        .Field("coinsCount", &BuyPowerUpButton::coinsCount)
        .Method("Trigger", &BuyPowerUpButton::Trigger)
        .Method("Buy", &BuyPowerUpButton::Buy);
    RegisterPowerUp<ExtraLife>(r, "ExtraLife");
    RegisterPowerUp<ExtraMove>(r, "ExtraMove");
    RegisterPowerUp<Trajectory>(r, "Trajectory");
    r.Register<PowerUpCountUpdate>("PowerUpCountUpdate")
        .Field("prefix", &PowerUpCountUpdate::prefix)
        .Field("postfix", &PowerUpCountUpdate::postfix)
        .Field("powerUp", &PowerUpCountUpdate::powerUp)
        .Method("UpdateText", &PowerUpCountUpdate::UpdateText);
    // CoinsEarnedText lives in namespace gui, unlike the other types registered here; its
    // registered name leaves the namespace out.
    r.Register<gui::CoinsEarnedText>("CoinsEarnedText")
        .Method("UpdateText", &gui::CoinsEarnedText::UpdateText);
    r.Register<CoinsCountUpdate>("CoinsCountUpdate")
        .Method("UpdateCoins", &CoinsCountUpdate::UpdateCoins);
    r.Register<AdsButton>("AdsButton")
        .Field("countUpdate", &AdsButton::countUpdate)
        .Field("title", &AdsButton::title)
        .Field("digit", &AdsButton::digit)
        .Field("logo", &AdsButton::logo)
        .Field("countDown", &AdsButton::countDown)
        .Method("StartCountdown", &AdsButton::StartCountdown)
        .Method("StopCountdown", &AdsButton::StopCountdown)
        .Method("ShowAd", &AdsButton::ShowAd);
    // Buy is public in SkinButton but has no entry, unlike the Buy of BuyPowerUpButton.
    r.Register<SkinButton>("SkinButton")
        .Field("skin", &SkinButton::skin)
        .Field("cost", &SkinButton::cost)
        .Field("coinsCount", &SkinButton::coinsCount)
        .Field("label", &SkinButton::label)
        .Method("Trigger", &SkinButton::Trigger)
        .Method("UpdateLabel", &SkinButton::UpdateLabel);
    r.Register<CarromSkin>("CarromSkin")
        .Field("looks", &CarromSkin::looks)
        .Field("plain", &CarromSkin::plain);
}
