#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// dynamic_cast<T*>(object), remembered by the object's most-derived type: a type test walks the
// class hierarchy (in WebAssembly comparing type names), while the answer for one most-derived
// type is always the same, a T at a fixed offset or none. Look-ups of components and systems
// ask it many times a frame; this asks a small table instead. Scene code runs on one thread.
template <class T, class Base>
T* TypeCast(Base* object) {
    if (!object)
        return nullptr;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;  // from object to its T
        bool match = false;
    };
    // Open addressing by the type's address; at most half full, so a probe ends soon.
    static std::vector<Entry> table(16);
    static std::size_t used = 0;

    const std::type_info* type = &typeid(*object);
    auto* bytes = reinterpret_cast<const volatile char*>(object);
    auto slotOf = [](const std::type_info* t, std::size_t size) {
        return (reinterpret_cast<std::uintptr_t>(t) >> 3) & (size - 1);
    };
    for (std::size_t i = slotOf(type, table.size());; i = (i + 1) & (table.size() - 1)) {
        const Entry& entry = table[i];
        if (entry.type == type) {
            if (!entry.match)
                return nullptr;
            return static_cast<T*>(
                const_cast<void*>(static_cast<const volatile void*>(bytes + entry.offset)));
        }
        if (!entry.type)
            break;
    }
    T* cast = dynamic_cast<T*>(object);
    if (2 * (used + 1) > table.size()) {
        std::vector<Entry> grown(2 * table.size());
        for (const Entry& entry : table) {
            if (!entry.type)
                continue;
            std::size_t i = slotOf(entry.type, grown.size());
            while (grown[i].type)
                i = (i + 1) & (grown.size() - 1);
            grown[i] = entry;
        }
        table = std::move(grown);
    }
    std::size_t i = slotOf(type, table.size());
    while (table[i].type)
        i = (i + 1) & (table.size() - 1);
    const std::ptrdiff_t offset =
        cast ? reinterpret_cast<const volatile char*>(cast) - bytes : std::ptrdiff_t{0};
    table[i] = {type, offset, cast != nullptr};
    ++used;
    return cast;
}

}  // namespace engine
