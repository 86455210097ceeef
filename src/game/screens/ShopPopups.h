#pragma once

#include <functional>
#include <string>

#include "game/shared/GameEnums.h"

// The shop's popups, shared by every button that sells for coins.
namespace shop {

// "ExtraLife" -> "Extra Life": a blank before every capital that does not start a word.
std::string DisplayName(PowerUp powerUp);
// The one-button confirmation; the popup closes before `confirmed` runs.
void Confirm(const std::string& title, std::function<void()> confirmed);
// Too few coins: the one way on is the coin page.
void OutOfCoins();

}  // namespace shop
