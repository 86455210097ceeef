#pragma once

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
        at = Component::UNLISTED;
        ++holes_;
    }
    void Compact() {
        if (holes_ == 0)
            return;
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i)
            items_[i]->hookSlots_[slot_] = i;
        holes_ = 0;
    }
    const std::vector<Component*>& items() const { return items_; }

  private:
    int slot_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
};

}  // namespace engine
