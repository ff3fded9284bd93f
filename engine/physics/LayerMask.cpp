/*
 * Translates between layer names and layer numbers by position in one fixed table, and folds lists
 * of names into bit masks. GetMask resolves each name through NameToLayer, so both agree on what
 * counts as a layer. Nothing here changes at run time; an unknown name costs a warning and a
 * missing bit, not a failure.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

#include <array>

namespace engine {
namespace {

// A name's position is its layer number, so entries must not be moved or dropped: "Water" sits at
// index 4 and is therefore layer 4. Slots without a name keep an empty entry to hold the later
// ones in place.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {"Default",
                                                                              "TransparentFX",
                                                                              "Ignore Raycast",
                                                                              "",
                                                                              "Water",
                                                                              "UI",
                                                                              "",
                                                                              "",
                                                                              "Player",
                                                                              "Enemy",
                                                                              "Mount",
                                                                              "BossWeapon",
                                                                              "Weapon",
                                                                              "Mob",
                                                                              "Building",
                                                                              "Collider",
                                                                              "notTerrain",
                                                                              "Terrain",
                                                                              "Socket",
                                                                              "Stairs",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              "",
                                                                              ""};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty entries, so without this test an empty name would match the first
    // of them instead of giving -1.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (kLayerNames[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    // Numbers outside 0 to 31 give the same empty result as an unnamed slot, so callers cannot
    // tell the two apart.
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kLayerNames[layer]);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // Skipping is needed as well as the warning, because shifting by -1 is undefined.
        if (layer < 0) {
            Log::Warning("LayerMask: no layer named \"" + std::string(name) + "\"");
            continue;
        }
        // Terrain, Socket and Stairs set bits 17, 18 and 19, which gives 0xE0000; a repeated name
        // changes nothing.
        mask |= 1u << layer;
    }
    return mask;
}

} // namespace engine
