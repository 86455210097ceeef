/*
 * Moves data between JSON objects and C++ objects through a table of named fields. Reading follows
 * the JSON's keys and writing follows the table's order, so a field absent from the JSON is left
 * untouched while writing covers them all.
 */
#include "engine/data/FieldTable.h"

#include <algorithm>

namespace engine {

const FieldInfo* FieldList::Find(std::string_view name) const {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const FieldInfo& f) { return f.name == name; });
    // Points into fields_, so it holds only until the list grows.
    return it == fields_.end() ? nullptr : &*it;
}

bool FieldList::ReadObject(void* owner, const Json& object, FieldReader& reader,
                           std::initializer_list<std::string_view> skip) const {
    bool ok = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(skip.begin(), skip.end(), it.key()) != skip.end())
            continue;
        auto at = reader.At(it.key());
        const FieldInfo* field = Find(it.key());
        if (!field) {
            reader.Fail("unknown field \"" + it.key() + "\"");
            ok = false;
            continue;
        }
        // The read stands left of && so that it runs even after an earlier fault; one pass then
        // gathers the errors of all keys.
        ok = field->read(owner, it.value(), reader) && ok;
    }
    return ok;
}

Json FieldList::WriteObject(const void* owner) const {
    Json out = Json::object();
    for (const FieldInfo& field : fields_)
        out[field.name] = field.write(owner);
    return out;
}

}  // namespace engine
