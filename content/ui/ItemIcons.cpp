/*
 * Turns a name such as "Sprite2D/<skin>" into an icon by looking the skin up in the game's data
 * tables. Install hands Describe to the sprite registry; Describe strips the prefix and tries one
 * table after another through Find. The first row that matches goes to Icon, which puts together
 * the picture, the tile colour and the label. Nothing is cached here, so each call searches the
 * tables again.
 */
#include "content/ui/ItemIcons.h"

#include "content/ui/IconPictures.h"

#include "engine/ui/SpriteRegistry.h"
#include "game/core/PropData.h"

#include <algorithm>
#include <array>
#include <string>

using engine::Color;

namespace {

constexpr std::string_view kPrefix = "Sprite2D/";
constexpr float kIconSize = 128;

constexpr Color kMaterial{0.80f, 0.52f, 0.22f, 1};
constexpr Color kConsumable{0.35f, 0.62f, 0.30f, 1};
constexpr Color kBuilding{0.66f, 0.34f, 0.26f, 1};
constexpr Color kCreature{0.22f, 0.52f, 0.56f, 1};
// Weapons and armour by rarity, common to legendary.
constexpr std::array<Color, 5> kRarity{Color{0.45f, 0.50f, 0.56f, 1}, Color{0.27f, 0.58f, 0.33f, 1},
                                       Color{0.24f, 0.45f, 0.78f, 1}, Color{0.55f, 0.33f, 0.74f, 1},
                                       Color{0.86f, 0.55f, 0.16f, 1}};

// Up to three characters on one line; longer names on two, the first two characters above the rest.
std::string Label(const std::string& name) {
    // A byte offset into the name. It is still npos for names of up to two characters, which the
    // early return below keeps away from substr.
    std::size_t secondLineAt = std::string::npos;
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Skips UTF-8 continuation bytes (10xxxxxx), so characters are counted and never cut in
        // half. Four Chinese characters of three bytes each give secondLineAt 6 and split two over
        // two.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (characters == 2) secondLineAt = i;
        ++characters;
    }
    if (characters <= 3) return name;
    return name.substr(0, secondLineAt) + "\n" + name.substr(secondLineAt);
}

Color RarityColour(int rarity) {
    // Rarity counts from 1. Values outside the table take the nearest end: 0 gives the first
    // colour, 9 the fifth.
    const int index = std::clamp(rarity, 1, static_cast<int>(kRarity.size())) - 1;
    return kRarity[static_cast<std::size_t>(index)];
}

engine::Sprite Icon(const std::string& name, std::string_view skin, Color colour) {
    engine::Sprite sprite;
    sprite.picture = IconPictures::Load(skin);
    sprite.shape = engine::SpriteShape::RoundedRect;
    sprite.color = colour;
    sprite.glyph = Label(name);
    sprite.glyphColor = Color::white();
    sprite.size = {kIconSize, kIconSize};
    return sprite;
}

template <class Rows, class ColourOf>
std::optional<engine::Sprite> Find(const Rows& rows, std::string_view skin, ColourOf colourOf) {
    for (const auto& row : rows)
        if (row.skin == skin) return Icon(row.name, skin, colourOf(row));
    return std::nullopt;
}

} // namespace

namespace ItemIcons {

std::optional<engine::Sprite> Describe(std::string_view spriteName) {
    if (!spriteName.starts_with(kPrefix)) return std::nullopt;
    const std::string_view skin = spriteName.substr(kPrefix.size());
    // Wraps one colour in a function that ignores its row, so Find can also serve tables coloured
    // by kind.
    auto fixed = [](Color colour) { return [colour](const auto&) { return colour; }; };
    auto byRarity = [](const auto& row) { return RarityColour(row.rarity); };
    // The order decides when two tables share a skin: the earlier table wins.
    if (auto icon = Find(PropData::MaterialJsonData(), skin, fixed(kMaterial))) return icon;
    if (auto icon = Find(PropData::ConsumablesJsonData(), skin, fixed(kConsumable))) return icon;
    if (auto icon = Find(PropData::WeaponJsonData(), skin, byRarity)) return icon;
    if (auto icon = Find(PropData::EquipmentJsonData(), skin, byRarity)) return icon;
    if (auto icon = Find(PropData::BulidingJsonData(), skin, fixed(kBuilding))) return icon;
    return Find(PropData::MapAssetsZooData(), skin, fixed(kCreature));
}

void Install() {
    engine::SpriteRegistry::SetMaker(Describe);
}

} // namespace ItemIcons
