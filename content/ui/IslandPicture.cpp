/*
 * Draws a flat map of the island from the same terrain settings and ground palette as the world.
 * Load reads the layout and gives nothing when that fails. Paint then samples the terrain at cell
 * centres, sorts each sample into a ground kind and lays coloured strips on the picture.
 */
#include "content/ui/IslandPicture.h"

#include "content/ui/UIBuilder.h"
#include "content/world/IslandBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

using castaway::IslandZone;
using engine::Color;
using namespace UIBuilder;

// The palette is computed from the terrain member, so terrain has to be declared before palette in
// the class.
IslandPicture::IslandPicture(const castaway::TerrainSettings& settings)
    : terrain(settings), palette(castaway::GroundPalette(terrain)) {}

std::optional<IslandPicture> IslandPicture::Load() {
    const auto layout = castaway::LoadIslandLayout();
    if (!layout) return std::nullopt;
    return IslandPicture(layout->terrain);
}

IslandPicture::Ground IslandPicture::GroundAt(double x, double z) const {
    // Water and camp are settled first, so a low lake bed or camp floor is not taken for sand.
    switch (terrain.ZoneAt(x, z)) {
    case IslandZone::Sea:
        return Ground::Sea;
    case IslandZone::Lake:
        return Ground::Lake;
    case IslandZone::Camp:
        return Ground::Camp;
    default:
        break;
    }
    if (terrain.Height(x, z) <= palette.sandHeight) return Ground::Sand;
    // The ground's rule for rock: a normal leaning further than rockSlope from straight up.
    constexpr double step = 0.5;
    // Slopes come from heights half a unit to either side. A rise of 1 in 1 gives 1 - 1 / sqrt(2),
    // about 0.29, to compare with rockSlope.
    const double dx = (terrain.Height(x + step, z) - terrain.Height(x - step, z)) / (2 * step);
    const double dz = (terrain.Height(x, z + step) - terrain.Height(x, z - step)) / (2 * step);
    if (1 - 1 / std::sqrt(1 + dx * dx + dz * dz) > palette.rockSlope) return Ground::Rock;
    return terrain.ZoneAt(x, z) == IslandZone::Forest ? Ground::Forest : Ground::Grass;
}

Color IslandPicture::ColorOf(Ground ground) const {
    switch (ground) {
    case Ground::Sea:
        return kSea;
    case Ground::Lake:
        return {0.25f, 0.60f, 0.82f, 1};
    case Ground::Sand:
        return palette.sand;
    case Ground::Grass:
        return palette.grass;
    case Ground::Forest:
        return {0.20f, 0.42f, 0.20f, 1};
    case Ground::Rock:
        return palette.rock;
    case Ground::Camp:
        return {0.78f, 0.58f, 0.34f, 1};
    }
    return kSea;
}

void IslandPicture::Paint(engine::Transform* picture, float pictureSize, int cells) const {
    // The cell count must be above zero, as both sizes divide by it.
    const double worldCell = terrain.Settings().size / cells;
    const float cell = pictureSize / static_cast<float>(cells);
    for (int row = 0; row < cells; ++row) {
        const double z = (row + 0.5) * worldCell;
        int start = 0;
        Ground run = GroundAt(0.5 * worldCell, z);
        // Equal neighbours merge into one image, and the extra pass at column == cells closes the
        // last run. Grass in columns 2 to 4 ends at column 5: 3 cells wide, centred at 3.5 cells.
        // Sea is left to the picture's background.
        for (int column = 1; column <= cells; ++column) {
            const bool end = column == cells;
            const Ground next = end ? run : GroundAt((column + 0.5) * worldCell, z);
            if (!end && next == run) continue;
            if (run != Ground::Sea) {
                const float width = cell * static_cast<float>(column - start);
                engine::Image* strip = MakeImage(
                    "land", picture,
                    {cell * static_cast<float>(start) + width / 2, cell * (static_cast<float>(row) + 0.5f)},
                    {width, cell}, ColorOf(run));
                // Positions count from the picture's lower left corner, so row 0 is at the bottom.
                Rect(strip->GetGameObject())->SetAnchors({0, 0}, {0, 0});
                strip->raycastTarget = false;
            }
            start = column;
            run = next;
        }
    }
}
