#pragma once

#include <functional>

namespace engine {

// How an advertisement on screen ended.
enum class AdPresentationEnd { Completed, ClosedEarly };

struct AdPresentation {
    double seconds = 5.0;  // the countdown
    // Called once, on the main thread, when the player closes the advertisement.
    std::function<void(AdPresentationEnd)> closed;
    // Called when the player taps the advertisement itself.
    std::function<void()> clicked;
};

// Puts a full-screen advertisement in front of the player. Called on the main thread.
class IAdPresenter {
  public:
    virtual ~IAdPresenter() = default;
    virtual void Present(AdPresentation presentation) = 0;
};

}  // namespace engine
