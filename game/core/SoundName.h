/*
 * Gives callers compile-time constants for clip names, so a misspelt name fails to compile instead
 * of finding no clip at run time. SoundManager looks clips up by exact text, so each string has to
 * equal the name of the clip it stands for; changing one means renaming the clip too. All() and
 * IsMusic() read separate lists in the source file, which must be kept in step with these
 * constants.
 */
#pragma once

#include <span>
#include <string_view>

// The fixed clip names of the sound service.
struct SoundName {
    static constexpr std::string_view music_gameScene = "music_gameScene";
    static constexpr std::string_view music_bossScene = "music_bossScene";
    // The text lacks the music_ prefix of the identifier, so use the constant and do not build the
    // string from its name.
    static constexpr std::string_view music_menuScene = "menuScene";
    static constexpr std::string_view button = "button";
    static constexpr std::string_view atk_fist = "atk_fist";
    static constexpr std::string_view atk_pistol = "atk_pistol";
    static constexpr std::string_view award = "award";
    static constexpr std::string_view get = "get";
    static constexpr std::string_view playerDie = "playerDie";
    // The clip is named "playerHit", without the _1 of the identifier.
    static constexpr std::string_view playerHit_1 = "playerHit";
    static constexpr std::string_view run = "run";
    static constexpr std::string_view shotgun = "shotgun";
    static constexpr std::string_view putDown = "putDown";
    // Counts as music although it has no music_ prefix; IsMusic() goes by its list, not by the
    // spelling.
    static constexpr std::string_view bigSceneMusic = "bigSceneMusic";
    static constexpr std::string_view eat = "eat";
    static constexpr std::string_view drink = "drink";
    static constexpr std::string_view tree_fall = "tree_fall";
    static constexpr std::string_view rock_smash = "rock_smash";
    static constexpr std::string_view gridDown = "gridDown";
    static constexpr std::string_view atkBox = "atkBox";
    static constexpr std::string_view kejiCutTo = "kejiCutTo";
    static constexpr std::string_view boxOpen = "boxOpen";

    // Every name above, in table order.
    static std::span<const std::string_view> All();
    // Whether the name is one of the background-music tracks.
    static bool IsMusic(std::string_view clipName);
};
