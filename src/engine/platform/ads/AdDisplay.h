#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/IAdPresenter.h"

namespace engine {

class Button;
class GameObject;
class MobileAdNetwork;
class PlacementAdService;
class Scene;
class Text;

// Puts the local ad services' advertisements on screen with the interface toolkit: a
// full-screen advertisement with a countdown and a close button (closing before the countdown
// ends gives no reward; tapping the advertisement leaves the application), and the banners
// that are showing. The countdown runs in real time, so a paused game does not stop it. The
// objects are rebuilt when a scene change takes them away.
class AdDisplay : public SceneSystem, public IAdPresenter {
  public:
    AdDisplay(Scene& scene, MobileAdNetwork& network, PlacementAdService& placements)
        : scene_(scene), network_(network), placements_(placements) {}

    void Present(AdPresentation presentation) override;
    void EndFrame(Scene& scene) override;

    bool showing() const { return presentation_.has_value(); }
    double remaining() const { return remaining_; }

  private:
    void BuildAdvertisement();
    void Close();
    void ShowBanners();

    Scene& scene_;
    MobileAdNetwork& network_;
    PlacementAdService& placements_;
    std::optional<AdPresentation> presentation_;
    double remaining_ = 0.0;
    Handle<GameObject> advertisement_;
    Handle<Text> countdown_;
    Handle<GameObject> banners_;
    std::vector<AdPosition> bannerPositions_;  // what banners_ shows
};

}  // namespace engine
