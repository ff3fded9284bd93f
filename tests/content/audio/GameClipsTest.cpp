/*
 * Gathers the sound names used by SoundName and by the shipped creature and weapon tables, and
 * matches that set against the clips of GameClips::All(). The tables must be loaded first, because
 * PropData supplies part of the names.
 */
#include "content/audio/GameClips.h"

#include "game/core/PropData.h"
#include "game/core/SoundName.h"
#include "tests/content/ShippedTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

TEST(GameClips, EveryClipNameOfTheGameSoundsOnceAndDifferently) {
    LoadShippedTables();
    const auto clips = GameClips::All();
    std::map<std::string, engine::AudioClipPtr> byName;
    for (const auto& clip : clips)
        EXPECT_TRUE(byName.emplace(clip->name, clip).second) << clip->name << " twice";

    std::set<std::string> expected;
    for (std::string_view name : SoundName::All())
        expected.insert(std::string(name));
    for (const auto& creature : PropData::MapAssetsZooData())
        expected.insert({creature.sound_atk, creature.sound_bellow, creature.sound_die, creature.sound_walk,
                         creature.sound_skill});
    for (const auto& weapon : PropData::WeaponJsonData())
        expected.insert(weapon.sound);
    // A row with a blank sound field adds an empty name, for which no clip is expected.
    expected.erase("");
    ASSERT_GT(expected.size(), 100u);
    for (const std::string& name : expected)
        EXPECT_TRUE(byName.contains(name)) << name << " has no clip";
    // With the expected names looked up above, equal sizes mean that no clip is left over under an
    // unknown name.
    EXPECT_EQ(byName.size(), expected.size());

    std::set<std::vector<float>> sounds;
    for (const auto& [name, clip] : byName) {
        // This holds both ways: music lasts at least 8 seconds, and anything else stays shorter.
        EXPECT_EQ(clip->length >= 8, SoundName::IsMusic(name)) << name;
        sounds.insert(clip->Samples());
    }
    EXPECT_EQ(sounds.size(), byName.size()); // no two names sound alike

    EXPECT_EQ(GameClips::All(), clips); // the same registered clips for the next scene
}
