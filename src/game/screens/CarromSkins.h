#pragma once

#include <string>
#include <vector>

// Everything CarromSkins keeps for one run, created and reset as a whole (loaded from the save).
struct CarromSkinsState {
    std::vector<std::string> owned;  // bought, in the order of purchase; never the default
    std::string chosen;              // empty: the default skin
    int revision = 0;                // counts changes, so wearers and labels can follow them
};

// The carrom skins the player owns and the one the carrom wears. The default skin is owned by
// everyone and is worn when nothing else is chosen.
class CarromSkins {
  public:
    static constexpr const char* DEFAULT_SKIN = "Classic";

    using State = CarromSkinsState;
    static inline State state;
    static inline std::vector<std::string>& owned = state.owned;
    static inline std::string& chosen = state.chosen;

    static bool Owns(const std::string& skin);
    static void Add(const std::string& skin);
    // Only an owned skin can be chosen; false otherwise.
    static bool Choose(const std::string& skin);
    static std::string Chosen() { return chosen.empty() ? DEFAULT_SKIN : chosen; }
    static int Revision() { return state.revision; }

    // The stored form of `owned`: the names joined by ','.
    static std::string EncodeOwned();
    // Reads what EncodeOwned wrote and what was chosen; a choice that is not owned (a damaged
    // store) falls back to the default. Returns false when it had to.
    static bool Restore(const std::string& ownedList, const std::string& chosenSkin);
};
