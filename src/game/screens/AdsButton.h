#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/ads/PlacementTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CoinsCountUpdate;

// The coin page's button that plays a rewarded video for REWARD coins; afterwards it shows the
// cool-down's countdown in place of its face until the cool-down is over.
class AdsButton : public engine::Component {
  public:
    static constexpr int REWARD = 2;
    static constexpr double COOL_DOWN_SECONDS = 3600.0;

    engine::Handle<CoinsCountUpdate> countUpdate;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> digit;
    engine::Handle<engine::Image> logo;
    engine::Handle<engine::Text> countDown;

    void StartCountdown();
    void StopCountdown();
    void ShowAd();

    // "MM : SS" of what is left (more than 0 ticks): the minutes and seconds parts of the whole
    // seconds still to run below the current one, so a fresh hour reads 59 : 59; hours are not
    // shown.
    static std::string CountdownText(std::int64_t remainingTicks);

  private:
    engine::Routine Countdown();
    void OnResult(engine::ShowResult result);
    void SetFace(bool shown);

    int musicBefore_ = -1;  // the music that played when the advertisement started
};
