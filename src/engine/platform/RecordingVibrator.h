/*
 * Appends each vibrate or cancel request to one list in call order, with the fields a request does
 * not use left at their defaults. Equality on the records lets a test compare them whole.
 * Per-frame updates are not recorded.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/IVibrator.h"

namespace engine {

// The headless vibrator: it vibrates nothing and keeps every call, for tests.
class RecordingVibrator : public IVibrator {
  public:
    enum class Kind { Duration, Pattern, Cancel };
    struct Call {
        Kind kind;
        std::int64_t milliseconds = 0;
        std::vector<std::int64_t> pattern;
        int repeat = -1;
        bool operator==(const Call&) const = default;
    };

    // Passing false only changes what HasVibrator() reports; calls are recorded either way.
    explicit RecordingVibrator(bool hasVibrator = true) : hasVibrator_(hasVibrator) {}

    bool HasVibrator() const override { return hasVibrator_; }
    void Vibrate(std::int64_t milliseconds) override {
        calls_.push_back({Kind::Duration, milliseconds, {}, -1});
    }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        calls_.push_back({Kind::Pattern, 0, pattern, repeat});
    }
    void Cancel() override { calls_.push_back({Kind::Cancel, 0, {}, -1}); }

    const std::vector<Call>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

  private:
    bool hasVibrator_;
    // Grows with each call until ClearCalls().
    std::vector<Call> calls_;
};

}  // namespace engine
