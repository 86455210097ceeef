/*
 * Keeps the bought skins and the chosen one, raising the revision on changes so that wearers
 * notice them; Restore rebuilds both from the form EncodeOwned produces.
 */
#include "game/screens/CarromSkins.h"

#include <algorithm>
#include <sstream>

bool CarromSkins::Owns(const std::string& skin) {
    return skin == DEFAULT_SKIN || std::find(owned.begin(), owned.end(), skin) != owned.end();
}

void CarromSkins::Add(const std::string& skin) {
    if (skin.empty() || Owns(skin))
        return;
    owned.push_back(skin);
    ++state.revision;
}

bool CarromSkins::Choose(const std::string& skin) {
    if (!Owns(skin))
        return false;
    // The default is kept as an empty string, which Chosen turns back into DEFAULT_SKIN.
    chosen = skin == DEFAULT_SKIN ? std::string() : skin;
    ++state.revision;
    return true;
}

std::string CarromSkins::EncodeOwned() {
    std::string list;
    for (const std::string& skin : owned)
        list += (list.empty() ? "" : ",") + skin;
    return list;
}

bool CarromSkins::Restore(const std::string& ownedList, const std::string& chosenSkin) {
    owned.clear();
    std::stringstream names(ownedList);
    // Add drops empty names and repeats, so "A,,A,B" gives A and B. The list must be complete
    // before Choose tests ownership.
    for (std::string skin; std::getline(names, skin, ',');)
        Add(skin);
    chosen.clear();
    ++state.revision;
    return chosenSkin.empty() || Choose(chosenSkin);
}
