/*
 * Holds the settings that the banners and the rewarded video share, under one mutex, and lends
 * them its thread for their delayed work. A load asks RequestProblem when it completes, so a
 * change of application id or simulation made while it waits still counts. The mutex is not
 * recursive: code that holds it reads the fields directly instead of calling the getters.
 */
#include "engine/platform/ads/MobileAdNetwork.h"

#include <algorithm>

#include "engine/platform/ads/AdBuildSettings.h"

namespace engine {

namespace {

bool OneOf(const std::string& value, std::initializer_list<const char*> known) {
    return std::any_of(known.begin(), known.end(), [&](const char* k) { return value == k; });
}

}  // namespace

MobileAdNetwork::MobileAdNetwork(AdSimulation simulation)
    : simulation_(simulation), rewardedVideo_(std::make_unique<RewardedVideoAd>(*this)) {}

MobileAdNetwork::~MobileAdNetwork() {
    thread_.Stop();
}

void MobileAdNetwork::Initialize(const std::string& appId, std::function<void()> completed) {
    {
        // The id counts from this call on; the initialise delay only holds back the callback.
        std::lock_guard lock(mutex_);
        appId_ = appId;
    }
    if (completed)
        thread_.Post(simulation().timings.initialise, std::move(completed));
}

std::shared_ptr<BannerView> MobileAdNetwork::CreateBanner(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) {
    auto banner = std::make_shared<BannerView>(*this, adUnitId, size, position);
    // Must be set before the banner is handed out: LoadAd copies it, and an empty one would never
    // lock, leaving the load without any event.
    banner->self_ = banner;
    std::lock_guard lock(mutex_);
    // The caller owns the banner and the list only watches it. Entries of banners that are gone
    // are cleared here, so the list does not grow with every banner ever made.
    std::erase_if(banners_, [](const auto& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::vector<std::shared_ptr<BannerView>> MobileAdNetwork::VisibleBanners() const {
    std::vector<std::shared_ptr<BannerView>> visible;
    std::lock_guard lock(mutex_);
    for (const auto& weak : banners_) {
        if (auto banner = weak.lock(); banner && banner->IsVisible())
            visible.push_back(banner);
    }
    return visible;
}

void MobileAdNetwork::SetSimulation(const AdSimulation& simulation) {
    std::lock_guard lock(mutex_);
    simulation_ = simulation;
}

AdSimulation MobileAdNetwork::simulation() const {
    std::lock_guard lock(mutex_);
    return simulation_;
}

// The presenter is not owned and must stay alive until it is replaced or cleared.
void MobileAdNetwork::SetPresenter(IAdPresenter* presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = presenter;
}

IAdPresenter* MobileAdNetwork::presenter() const {
    std::lock_guard lock(mutex_);
    return presenter_;
}

std::optional<std::string> MobileAdNetwork::RequestProblem(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    namespace ids = ad_settings;
    // The first problem found is the one reported: without an application id that is the answer,
    // even when the outcome is NoFill.
    if (appId_.empty())
        return "the ad network is not initialised";
    if (!OneOf(appId_, {ids::APP_ID_ANDROID, ids::APP_ID_IOS})) {
        return "unknown application id '" + appId_ + "'";
    }
    if (!OneOf(adUnitId,
               {ids::REWARDED_UNIT_ANDROID, ids::REWARDED_UNIT_IOS, ids::BANNER_UNIT_ANDROID,
                ids::BANNER_UNIT_IOS, ids::TEST_REWARDED_UNIT, ids::TEST_BANNER_UNIT})) {
        return "invalid ad unit id '" + adUnitId + "'";
    }
    switch (simulation_.outcome) {
        case AdOutcome::NoFill:
            return "no fill";
        case AdOutcome::LoadError:
            return "network error";
        // Watched and ClosedEarly both load; they differ only once the video is shown.
        default:
            return std::nullopt;
    }
}

}  // namespace engine
