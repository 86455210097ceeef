#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The live, enabled components of one type, in the order they were enabled: the renderer walks
// these instead of the whole object tree. Components join in OnEnable and leave in OnDisable.
template <class T>
class EnabledList {
  public:
    static void Add(T& item) { List().push_back(&item); }
    static void Remove(T& item) { std::erase(List(), &item); }
    static const std::vector<T*>& Items() { return List(); }

  private:
    static std::vector<T*>& List() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
