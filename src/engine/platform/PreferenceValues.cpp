/*
 * Answers typed reads from one map, with Find as the shared lookup for reads and comparison.
 * Reading a key as the wrong type gives the same default as a missing key, so only KindOf or Find
 * tells them apart.
 */
#include "engine/platform/PreferenceValues.h"

namespace engine {

const PreferenceValue* PreferenceValues::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

PreferenceKind PreferenceValues::KindOf(const std::string& key) const {
    const PreferenceValue* value = Find(key);
    if (!value)
        return PreferenceKind::Missing;
    return std::holds_alternative<std::int32_t>(*value) ? PreferenceKind::Int
                                                        : PreferenceKind::String;
}

std::int32_t PreferenceValues::GetInt(const std::string& key) const {
    const PreferenceValue* value = Find(key);
    // get_if yields null for a string value, so a wrong type ends in 0 rather than an exception.
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : 0;
}

std::string PreferenceValues::GetString(const std::string& key) const {
    const PreferenceValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

bool PreferenceValues::SameAs(const PreferenceValues& other,
                              const std::vector<std::string>& keys) const {
    if (keys.empty())
        return values_ == other.values_;
    for (const std::string& key : keys) {
        const PreferenceValue* mine = Find(key);
        const PreferenceValue* theirs = other.Find(key);
        // A key absent from both sides counts as equal; the values are compared only once both are
        // known to exist.
        if ((mine == nullptr) != (theirs == nullptr) || (mine && *mine != *theirs))
            return false;
    }
    return true;
}

}  // namespace engine
