#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"

namespace engine {

// The components whose per-step hook (FixedUpdate, Update or LateUpdate) is called, in the order
// they joined, and the walk that calls them. Beside the list runs a row of seats: in the same
// order, one for each component that was enabled when the row was laid out or joined it since,
// filled while that component is started and enabled (one that is going leaves the list before
// any walk goes on). The walk goes over the seats, so what is switched off (a hidden page) costs
// nothing a frame, and a component switched off and on again takes back its own seat. One enabled
// without a seat is seated at the end when it came last; otherwise the row is laid out again before
// the next walk.
class HookList {
  public:
    explicit HookList(int slot) : listed_(slot) {}

    void Add(Component& component) { listed_.Add(component); }
    // Nothing happens to a component that is not on the list.
    void Remove(Component& component) {
        std::size_t& seat = component.seats_[listed_.slot()];
        if (seat != Component::UNLISTED) {
            seats_[seat] = nullptr;
            seat = Component::UNLISTED;
        }
        listed_.Remove(component);
    }
    void Compact() {
        if (listed_.Compact())
            stale_ = true;
    }

    // A listed component was enabled.
    void Enabled(Component& component) {
        const std::size_t at = component.hookSlots_[listed_.slot()];
        if (at == Component::UNLISTED)
            return;
        std::size_t& seat = component.seats_[listed_.slot()];
        if (seat != Component::UNLISTED) {
            if (component.started_)
                seats_[seat] = &component;
            return;
        }
        // During a walk, one that was listed before it began is owed its call in this walk, which
        // a seat at the end would not get.
        if (!stale_ && at >= seatedEnd_ && at >= walkEnd_) {
            seat = seats_.size();
            seats_.push_back(component.started_ ? &component : nullptr);
            seatSlots_.push_back(at);
            seatedEnd_ = at + 1;
            return;
        }
        stale_ = true;
    }
    // An enabled component was started.
    void Started(Component& component) {
        const std::size_t seat = component.seats_[listed_.slot()];
        if (seat != Component::UNLISTED)
            seats_[seat] = &component;
    }
    // A listed component was disabled.
    void Disabled(Component& component) {
        const std::size_t seat = component.seats_[listed_.slot()];
        if (seat != Component::UNLISTED)
            seats_[seat] = nullptr;
    }

    // Calls `hook` on each component that has started and is enabled and not going, in the order
    // they joined. Those that join during the walk wait for the next; one enabled during the walk
    // is called in it if its place is still ahead.
    template <class Hook>
    void Walk(Hook hook) {
        if (stale_)
            LayOut();
        const std::vector<Component*>& items = listed_.items();
        const std::size_t end = items.size();
        const std::size_t seated = seats_.size();
        const std::size_t outerEnd = walkEnd_;
        walkEnd_ = end;
        for (std::size_t k = 0; k < seated; ++k) {
            Component* c = seats_[k];
            if (!c)
                continue;
            hook(*c);
            if (stale_) {
                // One was enabled that has no seat: the slots still ahead, one by one.
                for (std::size_t i = seatSlots_[k] + 1; i < end; ++i) {
                    Component* next = items[i];
                    if (next && next->started_ && Runs(*next))
                        hook(*next);
                }
                break;
            }
        }
        walkEnd_ = outerEnd;
    }

  private:
    static bool Runs(const Component& c) { return c.enabledState_ && !c.destroying_; }

    // Seats, in order, every listed component that is enabled and not going, filling the seats
    // of those started; the rest lose theirs.
    void LayOut() {
        const std::vector<Component*>& items = listed_.items();
        seats_.clear();
        seatSlots_.clear();
        seatedEnd_ = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Component* c = items[i];
            if (!c)
                continue;
            std::size_t& seat = c->seats_[listed_.slot()];
            seat = Component::UNLISTED;
            if (!Runs(*c))
                continue;
            seat = seats_.size();
            seats_.push_back(c->started_ ? c : nullptr);
            seatSlots_.push_back(i);
            seatedEnd_ = i + 1;
        }
        stale_ = false;
    }

    ComponentList listed_;
    std::vector<Component*> seats_;       // nullptr: an empty seat
    std::vector<std::size_t> seatSlots_;  // each seat's slot in the list
    std::size_t seatedEnd_ = 0;           // one past the slot of the last seated component
    std::size_t walkEnd_ = 0;             // during a walk, the list's length when it began
    bool stale_ = false;                  // the seats miss an enabled component
};

}  // namespace engine
