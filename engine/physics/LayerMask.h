#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's named physics layers (32 slots) and 32-bit masks over them.
//
//   0 Default   1 TransparentFX   2 Ignore Raycast   4 Water   5 UI
//   8 Player    9 Enemy   10 Mount   11 BossWeapon   12 Weapon   13 Mob   14 Building   15 Collider
//  16 notTerrain   17 Terrain   18 Socket   19 Stairs
//
// Everything the building view aims at (Terrain, Socket, Stairs) lies above Player, so that
// `-2 << NameToLayer("Player")` selects it.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAll = 0xffffffffu;
    // Every layer but "Ignore Raycast": what queries use unless told otherwise.
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

    std::uint32_t value = 0;

    // -1 for a name that is not a layer.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed slot.
    static std::string LayerToName(int layer);
    // Names that are not layers add nothing (and are logged).
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
