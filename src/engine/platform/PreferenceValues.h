#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/IPreferenceStore.h"

namespace engine {

using PreferenceValue = std::variant<std::int32_t, std::string>;

// The current contents of a preference store, with the typed reads every store shares.
class PreferenceValues {
  public:
    bool Has(const std::string& key) const { return values_.contains(key); }
    PreferenceKind KindOf(const std::string& key) const;
    std::int32_t GetInt(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    void Set(const std::string& key, PreferenceValue value) { values_[key] = std::move(value); }
    const PreferenceValue* Find(const std::string& key) const;
    void Clear() { values_.clear(); }
    const std::map<std::string, PreferenceValue>& all() const { return values_; }
    // Whether `other` holds the same under each of `keys` (under every key when it is empty).
    bool SameAs(const PreferenceValues& other, const std::vector<std::string>& keys) const;

  private:
    std::map<std::string, PreferenceValue> values_;
};

}  // namespace engine
