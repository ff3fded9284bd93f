#pragma once

#include "engine/ui/Sprite.h"

#include <optional>
#include <string_view>

// Item and creature icons ("Sprite2D/<skin>"): a tile coloured by the item's kind (weapons and armour
// by rarity) with the item's picture from content/icons on it, or its name where it has no picture.
namespace ItemIcons {

// The icon of the item or creature with that skin, or none when no table row has it.
std::optional<engine::Sprite> Describe(std::string_view spriteName);
// Icons are made from the loaded tables on first use.
void Install();

} // namespace ItemIcons
