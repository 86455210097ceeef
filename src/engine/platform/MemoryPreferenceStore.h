#pragma once

#include <map>
#include <string>

#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/PreferenceValues.h"

namespace engine {

// A store that lives only as long as the process: for tests of game code and headless runs.
// `saved()` is the state of the last Save(), so tests can tell saved from unsaved writes;
// `copies()` are the copies kept of the saved state, by name ("memory.<suffix>").
class MemoryPreferenceStore : public IPreferenceStore {
  public:
    bool HasKey(const std::string& key) const override { return current_.Has(key); }
    PreferenceKind KindOf(const std::string& key) const override { return current_.KindOf(key); }
    std::int32_t GetInt(const std::string& key) const override { return current_.GetInt(key); }
    std::string GetString(const std::string& key) const override { return current_.GetString(key); }
    void SetInt(const std::string& key, std::int32_t value) override { current_.Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        current_.Set(key, value);
    }
    void DeleteAll() override { current_.Clear(); }
    bool Save() override;
    const std::string& SaveFailure() const override { return saveFailure_; }
    int FailedSaves() const override { return failedSaves_; }
    bool Owned() override { return owned_; }
    std::string KeepCopy(const std::string& suffix, const std::vector<std::string>& keys) override;

    // Makes every save from now on fail for `reason` (say "disk full"), or succeed again when
    // it is empty: for tests of what the game does when its progress cannot be saved.
    void FailSaves(std::string reason) { failSaves_ = std::move(reason); }
    // As if another game took the store over: Owned() turns false.
    void LoseOwnership() { owned_ = false; }

    const PreferenceValues& saved() const { return saved_; }
    int saveCount() const { return saveCount_; }
    const std::map<std::string, PreferenceValues>& copies() const { return copies_; }

  private:
    PreferenceValues current_;
    PreferenceValues saved_;
    int saveCount_ = 0;
    std::string failSaves_;
    std::string saveFailure_;
    int failedSaves_ = 0;
    bool owned_ = true;
    std::map<std::string, PreferenceValues> copies_;
};

}  // namespace engine
