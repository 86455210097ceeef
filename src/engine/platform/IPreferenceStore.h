#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class PreferenceKind { Missing, Int, String };

// The game's persistent key-value store: string keys, 32-bit integer or string values (a string
// may hold any byte, NUL included). Writes are visible to later reads at once; only Save() makes
// them last.
class IPreferenceStore {
  public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual PreferenceKind KindOf(const std::string& key) const = 0;
    // 0 when the key is absent or holds a string.
    virtual std::int32_t GetInt(const std::string& key) const = 0;
    // Empty when the key is absent or holds an integer.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far last, all at once; false (and a logged error) when it failed.
    // Writes a failed save could not make last are kept and go with the next Save().
    virtual bool Save() = 0;
    // Why the last Save() failed while its writes still wait for a save; empty otherwise.
    virtual const std::string& SaveFailure() const = 0;
    // How many saves have failed since the store was opened.
    virtual int FailedSaves() const = 0;
    // False once another running game took the store over (see IStoreLease): from then on
    // every save of this game fails.
    virtual bool Owned() = 0;
    // Keeps a copy of the store as last saved beside it, under the first free name made of the
    // store's name and `suffix` (say "prefs.sqlite.bak-12"), before the game drops or rewrites
    // what it cannot read back; the copy's name, or empty (and a logged error) when it failed.
    // A copy of that name family that holds the same values under `keys` (the values that make
    // the copy needed; every key when empty) is named instead of making another.
    virtual std::string KeepCopy(const std::string& suffix,
                                 const std::vector<std::string>& keys) = 0;
};

}  // namespace engine
