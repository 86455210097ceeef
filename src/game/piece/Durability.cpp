/*
 * Keeps a piece's hit points: damage has no floor and asks for the piece's destruction on every
 * hit that leaves 0 or less, while healing stops at maxDurability.
 */
#include "game/piece/Durability.h"

#include <algorithm>

#include "game/piece/Player.h"

namespace player {

void Durability::Awake() {
    player = GetComponent<Player>();
}

void Durability::WearOff(int amount) {
    durability -= amount;
    if (durability <= 0) {
        if (Player* piece = player.get())
            piece->SelfSoftDestruct();
    }
}

void Durability::Heals(int amount) {
    durability = std::min(maxDurability, durability + amount);
}

}  // namespace player
