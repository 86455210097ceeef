#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::Reset() {
    touches_.clear();
    changed_.clear();
    waiting_.clear();
}

void TouchTracker::Advance(const std::vector<TouchEvent>& events) {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // Sized after the erase above, so that each flag lines up with a surviving touch.
    changed_.assign(touches_.size(), false);

    std::vector<TouchEvent> pending;
    // The swap empties waiting_, so the loop can refill it without touching the list it walks.
    // Older events go first to keep each finger's order.
    pending.swap(waiting_);
    pending.insert(pending.end(), events.begin(), events.end());
    for (const TouchEvent& event : pending) {
        // Once one of a finger's events waits, its later ones wait behind it.
        bool blocked = std::any_of(waiting_.begin(), waiting_.end(), [&](const TouchEvent& w) {
            return w.fingerId == event.fingerId;
        });
        if (blocked || !Apply(event))
            waiting_.push_back(event);
    }
}

// The pointer is good only until touches_ grows or shrinks.
Touch* TouchTracker::Find(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

bool TouchTracker::Apply(const TouchEvent& event) {
    Touch* touch = Find(event.fingerId);
    if (event.type == TouchEventType::Down) {
        if (touch) {
            // Down again after an Up in this frame: the new touch starts next frame.
            return touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
        }
        touches_.push_back({event.fingerId, event.position, {0, 0}, TouchPhase::Began});
        changed_.push_back(true);
        return true;
    }
    if (!touch)
        return true;  // a finger we never saw go down
    std::size_t index = static_cast<std::size_t>(touch - touches_.data());
    bool ending = event.type == TouchEventType::Up || event.type == TouchEventType::Cancel;
    if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
        return true;
    // A touch begins where the finger went down: whatever it does after that in the same frame
    // is seen from the next frame on.
    if (changed_[index] && touch->phase == TouchPhase::Began)
        return false;

    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (ending) {
        touch->phase = event.type == TouchEventType::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        changed_[index] = true;
    } else if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vector2(0, 0)) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace engine
