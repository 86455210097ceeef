#include "engine/platform/VibrationPattern.h"

#include <algorithm>
#include <numeric>

namespace engine {

VibrationPattern::VibrationPattern(std::vector<std::int64_t> pattern, int repeat)
    : pattern_(std::move(pattern)) {
    for (auto& d : pattern_)
        d = std::max<std::int64_t>(d, 0);
    firstPass_ = std::accumulate(pattern_.begin(), pattern_.end(), std::int64_t{0});
    if (repeat >= 0 && repeat < static_cast<int>(pattern_.size())) {
        loop_ = std::accumulate(pattern_.begin() + repeat, pattern_.end(), std::int64_t{0});
        // A loop of nothing but zeros would never move on: treat it as no repeat.
        repeat_ = loop_ > 0 ? repeat : -1;
    }
}

bool VibrationPattern::FinishedAt(std::int64_t elapsed) const {
    return repeat_ < 0 && elapsed >= firstPass_;
}

std::optional<VibrationPattern::Pulse> VibrationPattern::PulseAt(std::int64_t elapsed) const {
    if (elapsed < 0 || FinishedAt(elapsed))
        return std::nullopt;
    std::size_t index = 0;
    std::int64_t offset = 0;  // start time of pattern_[index]
    if (elapsed >= firstPass_) {
        // Fold the time into the repeated part.
        const std::int64_t loops = (elapsed - firstPass_) / loop_;
        offset = firstPass_ + loops * loop_;
        index = static_cast<std::size_t>(repeat_);
    }
    for (;; index = index + 1 < pattern_.size() ? index + 1 : static_cast<std::size_t>(repeat_)) {
        const std::int64_t end = offset + pattern_[index];
        if (elapsed < end) {
            if (index % 2 == 0)
                return std::nullopt;  // even entries are waits
            return Pulse{offset, pattern_[index]};
        }
        offset = end;
    }
}

}  // namespace engine
