/*
 * Keeps two fixed lists of the clip names declared in the header, one with all names and one with
 * the music tracks, and answers queries from them. Both are compile-time arrays, so the queries
 * need no set-up and allocate nothing.
 */
#include "game/core/SoundName.h"

#include <algorithm>
#include <array>

namespace {

// Maintained by hand: a name added to the header has to be added here too, or All() leaves it out.
// The array size follows from the entries.
constexpr std::array kAll = {SoundName::music_gameScene,
                             SoundName::music_bossScene,
                             SoundName::music_menuScene,
                             SoundName::button,
                             SoundName::atk_fist,
                             SoundName::atk_pistol,
                             SoundName::award,
                             SoundName::get,
                             SoundName::playerDie,
                             SoundName::playerHit_1,
                             SoundName::run,
                             SoundName::shotgun,
                             SoundName::putDown,
                             SoundName::bigSceneMusic,
                             SoundName::eat,
                             SoundName::drink,
                             SoundName::tree_fall,
                             SoundName::rock_smash,
                             SoundName::gridDown,
                             SoundName::atkBox,
                             SoundName::kejiCutTo,
                             SoundName::boxOpen};

// A new music track belongs in this list as well as in kAll, since IsMusic() looks only here.
constexpr std::array kMusic = {SoundName::music_gameScene, SoundName::music_bossScene,
                               SoundName::music_menuScene, SoundName::bigSceneMusic};

} // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const std::string_view> SoundName::All() {
    return kAll;
}

// Compares the text, not the constant's identifier: "menuScene" gives true, while
// "music_menuScene" gives false.
bool SoundName::IsMusic(std::string_view clipName) {
    return std::find(kMusic.begin(), kMusic.end(), clipName) != kMusic.end();
}
