#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A list in the order its items entered, with removal in constant time: each item remembers its
// slot, a removed item leaves its slot empty, and Compact closes the gaps in one pass. Walkers
// skip the empty slots (items()[i] may be nullptr).
template <class T>
class SlotList {
  public:
    explicit SlotList(std::size_t T::*slot) : slot_(slot) {}

    void Add(T& item) {
        item.*slot_ = items_.size();
        items_.push_back(&item);
    }
    void Remove(T& item) {
        items_[item.*slot_] = nullptr;
        ++holes_;
    }
    void Compact() {
        if (holes_ == 0)
            return;
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i)
            items_[i]->*slot_ = i;
        holes_ = 0;
    }
    const std::vector<T*>& items() const { return items_; }
    std::size_t slotOf(const T& item) const { return item.*slot_; }

  private:
    std::size_t T::*slot_;
    std::vector<T*> items_;
    std::size_t holes_ = 0;
};

}  // namespace engine
