/*
 * Derives ground height and ground type for a point from analytic shapes and seeded noise. Inland
 * comes first: its signed distance to the coast splits sea from land in Height and fades in the
 * beach, the interior and the camp pad. Height then layers hills, lakes and the camp in that
 * order, and ZoneAt classifies a point from the finished height and the same features.
 * BuildHeightField samples Height over a square grid.
 */
#include "content/world/IslandTerrain.h"

#include <algorithm>
#include <cmath>

namespace castaway {

namespace {

// 0 at edge0, 1 at edge1 (either order), smooth in between.
double SmoothStep(double edge0, double edge1, double x) {
    // The gap between the edges is the divisor, so they must differ. Swapped edges work:
    // SmoothStep(10, 6, 7) has t = 0.75 and gives 0.84375.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double Distance(double x, double z, double cx, double cz) {
    return std::hypot(x - cx, z - cz);
}

// Weight of a round feature: 1 inside its radius, falling to 0 over `blend` beyond it.
double PadWeight(double distance, double radius, double blend) {
    if (distance <= radius) return 1.0;
    return SmoothStep(radius + blend, radius, distance);
}

} // namespace

// The parameter hides the member and is moved from first, so the noises read `this->settings`.
// That holds only while `settings` is declared before them in the class.
IslandTerrain::IslandTerrain(TerrainSettings settings)
    : settings(std::move(settings)), coastNoise(this->settings.seed), groundNoise(this->settings.seed + 1),
      rockNoise(this->settings.seed + 2), forestNoise(this->settings.seed + 3) {}

double IslandTerrain::Inland(double x, double z) const {
    const TerrainSettings& s = settings;
    const double centre = s.size * 0.5;
    const double p = s.coastExponent;
    const double dx = std::fabs(x - centre) / s.coastHalfSize;
    const double dz = std::fabs(z - centre) / s.coastHalfSize;
    double rho = std::pow(std::pow(dx, p) + std::pow(dz, p), 1.0 / p);
    rho += s.coastNoise * (2.0 * coastNoise.Fractal(x / s.coastWavelength, z / s.coastWavelength, 3) - 1.0);
    double inland = (1.0 - rho) * s.coastHalfSize;
    // Later limits win: the camp's land is added after the bays, so they cannot cut into it, and
    // the border sea comes last and beats both.
    for (const TerrainFeature& bay : s.bays)
        inland = std::min(inland, Distance(x, z, bay.x, bay.z) - bay.radius);
    inland = std::max(inland, s.camp.landRadius - Distance(x, z, s.camp.x, s.camp.z));
    const double border = std::min(std::min(x, s.size - x), std::min(z, s.size - z));
    return std::min(inland, border - s.borderSea);
}

// At half the radius this gives 0.75 squared, 0.5625. The slope is zero at the top and at the
// foot, so a hill meets the ground without a crease.
double IslandTerrain::HillShape(const TerrainFeature& hill, double x, double z) const {
    const double t = Distance(x, z, hill.x, hill.z) / hill.radius;
    if (t >= 1.0) return 0.0;
    const double u = 1.0 - t * t;
    return u * u;
}

double IslandTerrain::StrongestHill(double x, double z) const {
    double strongest = 0.0;
    for (const TerrainFeature& hill : settings.hills)
        strongest = std::max(strongest, HillShape(hill, x, z));
    return strongest;
}

double IslandTerrain::Height(double x, double z) const {
    const TerrainSettings& s = settings;
    const double inland = Inland(x, z);
    // With the defaults the floor drops 1 m every 4 m and levels out 48 m offshore.
    if (inland < 0.0) return s.seaLevel - std::min(s.seaDepth, -inland * s.seaSlope);

    const double beach = SmoothStep(0.0, s.beachWidth, inland);
    // Starts where the beach ends, so hills and ground noise leave the beach alone.
    const double interior = SmoothStep(s.beachWidth, s.beachWidth + s.inlandRise, inland);
    const double roll = 2.0 * groundNoise.Fractal(x / s.groundWavelength, z / s.groundWavelength, 4) - 1.0;
    double hills = 0.0;
    if (!s.hills.empty()) {
        // Mapped to -1..1, so the default rockiness scales a hill between 0.65 and 1.35 of its
        // height.
        const double crest = 2.0 * rockNoise.Ridged(x / s.rockWavelength, z / s.rockWavelength, 3) - 1.0;
        for (const TerrainFeature& hill : s.hills)
            hills += hill.height * HillShape(hill, x, z) * (1.0 + s.rockiness * crest);
    }
    double height =
        s.seaLevel + s.beachHeight * beach + (s.inlandHeight + s.groundNoise * roll + hills) * interior;

    for (const LakeFeature& lake : s.lakes) {
        const double r = Distance(x, z, lake.x, lake.z);
        const double weight = PadWeight(r, lake.radius, lake.shore);
        if (weight <= 0.0) continue;
        // Past the radius t stays 1, so across the shore the ground blends towards the water
        // level.
        const double t = std::min(r / lake.radius, 1.0);
        const double basin = lake.level - lake.depth * (1.0 - t * t);
        height += (basin - height) * weight;
    }
    // The pad ends at the sea: where it meets the coast it drops to the water.
    const double campWeight = PadWeight(Distance(x, z, s.camp.x, s.camp.z), s.camp.radius, s.camp.blend) *
                              SmoothStep(0.0, 8.0, inland);
    if (campWeight >= 1.0) return s.camp.height;
    return height + (s.camp.height - height) * campWeight;
}

// The first match wins, so the order matters: a hill that reaches the beach counts as Hills, not
// Beach.
IslandZone IslandTerrain::ZoneAt(double x, double z) const {
    const TerrainSettings& s = settings;
    const double height = Height(x, z);
    if (Inland(x, z) <= 0.0 || height <= s.seaLevel) return IslandZone::Sea;
    for (const LakeFeature& lake : s.lakes) {
        const double r = Distance(x, z, lake.x, lake.z);
        if (r < lake.radius + lake.shore && height <= lake.level) return IslandZone::Lake;
        if (r < lake.radius + lake.shore * 0.7) return IslandZone::LakeShore;
    }
    if (Distance(x, z, s.camp.x, s.camp.z) < s.camp.radius + s.camp.blend) return IslandZone::Camp;
    const double hill = StrongestHill(x, z);
    // By HillShape, Peaks ends at about 0.51 of the radius and Hills at about 0.73.
    if (hill > 0.55) return IslandZone::Peaks;
    if (hill > 0.22) return IslandZone::Hills;
    if (Inland(x, z) < s.beachWidth) return IslandZone::Beach;
    for (const TerrainFeature& forest : s.forests) {
        const double edge = forest.radius * (0.75 + 0.5 * forestNoise.Fractal(x / 60.0, z / 60.0, 2));
        if (Distance(x, z, forest.x, forest.z) < edge) return IslandZone::Forest;
    }
    return IslandZone::Grassland;
}

engine::HeightField IslandTerrain::BuildHeightField() const {
    engine::HeightField field;
    field.cellSize = static_cast<float>(settings.cellSize);
    // Both borders are sampled, hence one more than the cells: 600 / 2 gives 301.
    field.columns = static_cast<int>(std::lround(settings.size / settings.cellSize)) + 1;
    field.rows = field.columns;
    field.heights.resize(static_cast<size_t>(field.columns) * field.rows);
    for (int row = 0; row < field.rows; ++row)
        for (int column = 0; column < field.columns; ++column)
            field.heights[static_cast<size_t>(row) * field.columns + column] =
                static_cast<float>(Height(column * settings.cellSize, row * settings.cellSize));
    return field;
}

} // namespace castaway
