/*
 * Collects sound names from the fixed list, then the creature table, then the weapon table, and
 * turns each into a registered clip, so the result keeps that order. The tables are read when All
 * runs, so they have to be loaded by then.
 */
#include "content/audio/GameClips.h"

#include "engine/audio/AudioClipRegistry.h"
#include "game/core/PropData.h"
#include "game/core/SoundName.h"

#include <set>
#include <string>

namespace {

class ClipList {
public:
    void Add(const std::string& name) {
        // insert().second is false for a repeated name, so two weapons sharing a sound yield one
        // clip; blank names are dropped.
        if (name.empty() || !seen.insert(name).second) return;
        const auto kind = SoundName::IsMusic(name) ? engine::ClipKind::Music : engine::ClipKind::Effect;
        clips.push_back(engine::AudioClipRegistry::GetOrSynthesize(name, kind));
    }
    std::vector<engine::AudioClipPtr> clips;

private:
    std::set<std::string> seen;
};

} // namespace

std::vector<engine::AudioClipPtr> GameClips::All() {
    ClipList list;
    for (std::string_view name : SoundName::All())
        list.Add(std::string(name));
    for (const auto& creature : PropData::MapAssetsZooData())
        for (const std::string* name : {&creature.sound_atk, &creature.sound_bellow, &creature.sound_die,
                                        &creature.sound_walk, &creature.sound_skill})
            list.Add(*name);
    for (const auto& weapon : PropData::WeaponJsonData())
        list.Add(weapon.sound);
    return list.clips;
}
