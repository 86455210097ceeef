#include "game/screens/AdsButton.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/PlacementAdsManager.h"
#include "game/audio/AudioManager.h"
#include "game/progress/LevelManager.h"
#include "game/progress/SaveLoadManager.h"
#include "game/screens/CoinsCountUpdate.h"
#include "game/screens/PageManager.h"

namespace {

template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
    if (T* p = part.get())
        p->gameObject().SetActive(shown);
}

}  // namespace

std::string AdsButton::CountdownText(std::int64_t remainingTicks) {
    // Taking off one tick before dividing makes an exact hour 3599 whole seconds, shown as 59 :
    // 59; without it the remainder would turn 60 minutes into 00. The last second reads 00 : 00.
    long long whole = (remainingTicks - 1) / engine::DateTime::TICKS_PER_SECOND;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld : %02lld", (whole / 60) % 60, whole % 60);
    return text;
}

// While the cool-down runs the button itself does not react either: its face is what offers
// the video.
void AdsButton::SetFace(bool shown) {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->SetInteractable(shown);
    SetShown(title, shown);
    SetShown(digit, shown);
    SetShown(logo, shown);
    SetShown(countDown, !shown);
}

void AdsButton::StartCountdown() {
    StopCountdown();  // one countdown at a time, from the cool-down as it is now
    if (engine::Clock::UtcNow() >= PlacementAdsManager::adsTime) {
        SetFace(true);
        return;
    }
    SetFace(false);
    StartCoroutine(Countdown());
}

void AdsButton::StopCountdown() {
    StopAllCoroutines();
}

engine::Routine AdsButton::Countdown() {
    const engine::DateTime end = PlacementAdsManager::adsTime;
    for (;;) {
        const engine::DateTime now = engine::Clock::UtcNow();
        if (now >= end) {
            SetFace(true);  // the cool-down is over: the next video is on offer at once
            co_return;
        }
        if (engine::Text* label = countDown.get())
            label->SetText(CountdownText(end.Ticks() - now.Ticks()));
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

void AdsButton::ShowAd() {
    AdMobManager* ads = AdMobManager::Instance();
    if (ads && ads->Showing())
        return;  // a second press before the first video is on screen
    if (!ads || !ads->RewardedVideoAdsReady()) {
        // Nothing loaded: say so, with one button to close the popup.
        if (gui::PageManager* pages = gui::PageManager::Instance()) {
            // The popup's callback looks the page manager up again when pressed instead of keeping
            // the pointer found here.
            pages->Popup(Popup::Normal, "No video available right now", {"close"}, {[] {
                             if (gui::PageManager* p = gui::PageManager::Instance())
                                 p->HideAllPopups();
                         }});
        }
        return;
    }
    if (controller::AudioManager* audio = controller::AudioManager::Instance()) {
        // Remembered before the music stops, so that OnResult can resume it when the video was not
        // finished.
        musicBefore_ = audio->playingBGM;
        audio->StopBackgroundMusic();
    }
    // The callback holds a handle, not the bare pointer, because the button may be gone when the
    // result arrives; OnResult is then not called.
    ads->ShowRewardedAd({}, [self = engine::Handle<AdsButton>(this)](engine::ShowResult result) {
        if (AdsButton* button = self.get())
            button->OnResult(result);
    });
}

void AdsButton::OnResult(engine::ShowResult result) {
    controller::AudioManager* audio = controller::AudioManager::Instance();
    if (result != engine::ShowResult::Finished) {
        // Nothing earned: the music that played before comes back.
        if (audio && musicBefore_ >= 0)
            audio->PlayBackgroundMusic(musicBefore_);
        return;
    }
    controller::LevelManager::AddCoins(REWARD);
    if (CoinsCountUpdate* coins = countUpdate.get())
        coins->UpdateCoins();
    PlacementAdsManager::adsTime = engine::Clock::UtcNow().AddSeconds(COOL_DOWN_SECONDS);
    controller::SaveLoadManager::SaveAdsTime();
    controller::SaveLoadManager::SavePowerUp();
    StartCountdown();
    if (audio)
        audio->PlayBackgroundMusic(BGM::Title);
}
