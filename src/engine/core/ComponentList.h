#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Components in the order they joined, each remembering its slot (one of Component's list
// slots), so that leaving costs the same however long the list is: a leaver's slot is emptied and
// Compact closes the gaps in one pass. Walkers skip the empty slots (items()[i] may be nullptr).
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
        firstHole_ = std::min(firstHole_, at);
        at = Component::UNLISTED;
        ++holes_;
    }
    // Closes the gaps, moving only what lies past the first (what left is mostly what came
    // last); false when there were none.
    bool Compact() {
        if (holes_ == 0)
            return false;
        const auto from = items_.begin() + static_cast<std::ptrdiff_t>(firstHole_);
        items_.erase(std::remove(from, items_.end(), nullptr), items_.end());
        for (std::size_t i = firstHole_; i < items_.size(); ++i)
            items_[i]->hookSlots_[slot_] = i;
        holes_ = 0;
        firstHole_ = Component::UNLISTED;
        return true;
    }
    const std::vector<Component*>& items() const { return items_; }
    int slot() const { return slot_; }

  private:
    int slot_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    std::size_t firstHole_ = Component::UNLISTED;  // the lowest emptied slot, while holes_ > 0
};

}  // namespace engine
