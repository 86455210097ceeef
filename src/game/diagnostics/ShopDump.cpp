/*
 * Adds the state of the shop and its advertisements to an existing JSON dump. AddShopDump fills
 * four keys, using helpers that read the ad managers, the shown page, the scene and the carrom
 * skins. Objects that may be absent are checked first, so a scene without a shop still gives a
 * complete set of top-level keys, with null where there is nothing to read.
 */
#include "game/diagnostics/ShopDump.h"

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/ads/RewardedVideoAd.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/piece/Player.h"
#include "game/screens/AdsButton.h"
#include "game/screens/CarromSkin.h"
#include "game/screens/CarromSkins.h"
#include "game/screens/CoinsCountUpdate.h"
#include "game/screens/PageLoader.h"
#include "game/screens/PageTransition.h"

namespace game {

namespace {

using engine::Json;

// The first component of type T in the scene, inactive objects included, in scene order.
template <class T>
T* First(const engine::Scene& scene) {
    for (const engine::GameObject* root : scene.roots()) {
        if (T* found = root->GetComponentInChildren<T>(true))
            return found;
    }
    return nullptr;
}

Json Outcome(std::optional<ShowResult> result) {
    if (!result)
        return nullptr;
    // There is no default case: a value outside the three listed falls through to the null at the
    // end, the same answer as for no result yet.
    switch (*result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return nullptr;
}

Json Ads() {
    Json ads = Json::object();
    // A service without an instance gets no key at all, so a reader must tell a missing "mobile"
    // from one whose `loaded` is false.
    if (const AdMobManager* mobile = AdMobManager::Instance()) {
        ads["mobile"] = {
            {"loaded", mobile->rewardBasedVideo && mobile->rewardBasedVideo->IsLoaded()},
            {"showing", mobile->Showing()},
            {"lastOutcome", Outcome(mobile->LastResult())}};
    }
    if (const PlacementAdsManager* placement = PlacementAdsManager::Instance()) {
        ads["placement"] = {{"loaded", placement->AdsReady(PlacementAdsManager::Ads_RewardedVideo)},
                            {"showing", placement->BlockerShown()},
                            {"lastOutcome", Outcome(placement->LastResult())}};
    }
    return ads;
}

// Every shop page has a coin label of its own: the one the player sees is on the page shown.
const CoinsCountUpdate* ShownCoinLabel(const engine::Scene& scene) {
    for (const gui::PageType& page : gui::PageLoader::Pages()) {
        const gui::PageTransition* transition = page.transition.get();
        // A shown page without a coin label does not end the search; later shown pages are tried
        // before falling back to the whole scene.
        if (!page.IsShow() || !transition)
            continue;
        if (const auto* label = transition->GetComponentInChildren<CoinsCountUpdate>(true))
            return label;
    }
    return First<CoinsCountUpdate>(scene);
}

Json LabelText(const engine::Handle<engine::Text>& label) {
    const engine::Text* text = label.get();
    return text ? Json(text->text) : Json(nullptr);
}

Json Skins() {
    // The default skin is put in by hand ahead of the stored ones, so the list is never empty even
    // when nothing has been bought.
    Json owned = Json::array({CarromSkins::DEFAULT_SKIN});
    for (const std::string& skin : CarromSkins::owned)
        owned.push_back(skin);
    Json worn = nullptr;
    const auto& pieces = controller::GameCarromManager::carromStats;
    // The last entry is the piece spawned most recently. Its handle can be empty although the list
    // is not, so both cases leave `worn` null.
    if (const player::Player* inPlay = pieces.empty() ? nullptr : pieces.back().get()) {
        if (const CarromSkin* skin = inPlay->GetComponent<CarromSkin>())
            worn = skin->Worn();
    }
    return {{"owned", owned}, {"chosen", CarromSkins::Chosen()}, {"worn", worn}};
}

}  // namespace

void AddShopDump(Json& dump, const engine::Scene& scene) {
    dump["ads"] = Ads();
    const CoinsCountUpdate* coins = ShownCoinLabel(scene);
    dump["coinsText"] = coins ? LabelText(coins->text) : Json(nullptr);
    const AdsButton* button = First<AdsButton>(scene);
    const engine::Text* countDown = button ? button->countDown.get() : nullptr;
    // A countdown that exists but is switched off gives null, which keeps its leftover text out of
    // the dump.
    dump["countdownText"] =
        countDown && countDown->gameObject().activeSelf() ? Json(countDown->text) : Json(nullptr);
    dump["skins"] = Skins();
}

}  // namespace game
