#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Components in the order they joined, each remembering its slot (one of Component's list
// slots), so that leaving costs the same however long the list is: a leaver's slot is emptied and
// Compact closes the gaps in one pass. Walkers skip the empty slots (items()[i] may be nullptr).
// Walkers may take just the slots of the enabled components (EnabledSlots): a hidden page's
// components then cost nothing each frame.
class ComponentList {
  public:
    explicit ComponentList(int slot) : slot_(slot) {}

    void Add(Component& component) {
        component.hookSlots_[slot_] = items_.size();
        items_.push_back(&component);
    }
    // Nothing happens to a component that is not on the list.
    void Remove(Component& component) {
        std::size_t& at = component.hookSlots_[slot_];
        if (at == Component::UNLISTED)
            return;
        items_[at] = nullptr;
        at = Component::UNLISTED;
        ++holes_;
    }
    void Compact() {
        if (holes_ == 0)
            return;
        std::erase(items_, nullptr);
        enabled_.clear();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            items_[i]->hookSlots_[slot_] = i;
            if (IsEnabled(*items_[i]))
                enabled_.push_back(i);
        }
        holes_ = 0;
        stale_ = false;
    }
    const std::vector<Component*>& items() const { return items_; }

    // A component was enabled. One that joined last (a new object's) extends EnabledSlots() at no
    // cost; any other makes it look again, and moves changes().
    void Enabled(Component& component) {
        const std::size_t at = component.hookSlots_[slot_];
        if (at == Component::UNLISTED)
            return;
        if (!stale_ && (enabled_.empty() || at > enabled_.back())) {
            enabled_.push_back(at);
            return;
        }
        stale_ = true;
        ++changes_;
    }
    // The slots, in order, of the components that are enabled, and of some that no longer are
    // (disabling or leaving leaves their slot here: walkers still check each one).
    const std::vector<std::size_t>& EnabledSlots() {
        if (stale_) {
            enabled_.clear();
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (items_[i] && IsEnabled(*items_[i]))
                    enabled_.push_back(i);
            }
            stale_ = false;
        }
        return enabled_;
    }
    // Moves whenever a component is enabled that EnabledSlots(), as a walker took it, misses.
    std::uint64_t changes() const { return changes_; }

  private:
    static bool IsEnabled(const Component& c) { return c.enabledState_ && !c.destroying_; }

    int slot_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    std::vector<std::size_t> enabled_;  // ascending slots
    bool stale_ = false;
    std::uint64_t changes_ = 0;
};

}  // namespace engine
