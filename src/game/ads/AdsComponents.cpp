/*
 * Makes the two ad facades known to the component registry, giving each type and its chosen
 * members the string names they are looked up by.
 */
#include "game/ads/AdsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/PlacementAdsManager.h"

void RegisterAdsComponents(engine::ComponentRegistry& r) {
    // AdMobManager::Awake sets testAdUnit and useTestDevices back to false, so authored values for
    // them don't last.
    r.Register<AdMobManager>("AdMobManager")
        .Field("testAdUnit", &AdMobManager::testAdUnit)
        .Field("useTestDevices", &AdMobManager::useTestDevices)
        .Field("showBannersOnStart", &AdMobManager::showBannersOnStart)
        .Field("refBlocker", &AdMobManager::refBlocker);
    r.Register<PlacementAdsManager>("PlacementAdsManager")
        .Field("showBannerOnStart", &PlacementAdsManager::showBannerOnStart)
        .Field("refBlocker", &PlacementAdsManager::refBlocker)
        .Method("ShowBanner", &PlacementAdsManager::ShowBanner);
}
