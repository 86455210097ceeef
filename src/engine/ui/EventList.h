#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodec.h"

namespace engine {

// An event that designers wire up in the data: a list of calls, each a registered method of a
// component found by path, with no argument or one int, bool or string. Code may add listeners
// of its own. Invoke runs the authored calls in order, then the listeners.
class EventList {
  public:
    struct Binding {
        Handle<Component> target;
        std::string typeName;
        std::string method;
        MethodArgument argument;
        std::function<void(Component&, const MethodArgument&)> invoke;
    };

    void Invoke() const;
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls `method` of the registered type of `target`; false when the type has no such
    // method or it takes another kind of argument.
    bool AddBinding(Component& target, const std::string& method, MethodArgument argument = {});

    const std::vector<Binding>& bindings() const { return bindings_; }

  private:
    friend struct FieldCodec<EventList>;
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> listeners_;
};

// Authored as [{"target": {"ref": "Path/To/Object", "component": "Type"}, "method": "Name",
// "argument": 3}, ...]. Targets and methods are resolved once the whole template is built; a
// missing target or method, or an argument of the wrong kind, is an error naming them.
template <>
struct FieldCodec<EventList> {
    static bool Read(EventList& out, const Json& j, FieldReader& r);
    static Json Write(const EventList& list);
};

}  // namespace engine
