/*
 * Keeps component types in the order they were registered and finds them by linear search, by name
 * or by C++ type.
 */
#include "engine/data/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// An exact match of name and kind returns at once. If the name exists only with other kinds, its
// first entry is returned, so the result's argument may differ from the one asked for.
const MethodInfo* ComponentType::FindMethod(std::string_view method,
                                            std::optional<ArgumentKind> argument) const {
    const MethodInfo* byName = nullptr;
    for (const MethodInfo& m : methods) {
        if (m.name != method)
            continue;
        if (!argument || m.argument == *argument)
            return &m;
        if (!byName)
            byName = &m;
    }
    return byName;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    if (Find(type->name)) {
        Log::Error("component type " + type->name + " is registered twice; the first stays");
        // Kept alive because the caller goes on filling it through the returned reference;
        // searches don't look here.
        rejected_.push_back(std::move(type));
        return *rejected_.back();
    }
    types_.push_back(std::move(type));
    return *types_.back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it =
        std::find_if(types_.begin(), types_.end(), [&](const auto& t) { return t->name == name; });
    return it == types_.end() ? nullptr : it->get();
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // Compares the component's dynamic type exactly, so a class derived from a registered one
    // isn't found.
    auto it = std::find_if(types_.begin(), types_.end(),
                           [&](const auto& t) { return t->type == typeid(component); });
    return it == types_.end() ? nullptr : it->get();
}

}  // namespace engine
