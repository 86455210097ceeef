// The browser's side of the device vibrator: navigator.vibrate, where the browser has it (phones'
// browsers mostly; desktop ones and some phones' have none, and say so).
#include <emscripten.h>

#include <algorithm>

#include "engine/platform/detail/DeviceVibrator.h"

namespace engine {

namespace {

EM_JS(int, BrowserCanVibrate, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });

// `count` durations in milliseconds, alternately on and off, starting with on (0: stop).
EM_JS(void, BrowserVibrate, (const double* durations, int count), {
    const pattern = [];
    for (let i = 0; i < count; ++i)
        pattern.push(HEAPF64[(durations >> 3) + i]);
    navigator.vibrate(pattern);
});

// The browser has no looping patterns: a repeating one is played through once.
class BrowserVibrator : public IVibrator {
  public:
    bool HasVibrator() const override { return BrowserCanVibrate() != 0; }
    void Vibrate(std::int64_t milliseconds) override { Send({Clamp(milliseconds)}); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int) override {
        std::vector<double> durations{0.0};  // ours starts with a wait, the browser's with on
        for (std::int64_t ms : pattern)
            durations.push_back(Clamp(ms));
        Send(durations);
    }
    void Cancel() override { Send({0.0}); }

  private:
    static double Clamp(std::int64_t ms) {
        return static_cast<double>(std::clamp<std::int64_t>(ms, 0, 60'000));
    }
    void Send(const std::vector<double>& durations) const {
        if (HasVibrator())
            BrowserVibrate(durations.data(), static_cast<int>(durations.size()));
    }
};

}  // namespace

std::unique_ptr<IVibrator> MakeDeviceVibrator() {
    return std::make_unique<BrowserVibrator>();
}

}  // namespace engine
