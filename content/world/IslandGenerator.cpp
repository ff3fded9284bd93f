/*
 * Computes a whole IslandLayout from fixed rule tables and a seed. The terrain settings come
 * first, then the height field built from them, and both serve to test the ground for spawn areas
 * and props. Spawn areas are found by a fixed search that draws no random numbers, while props are
 * found by random trial against zone, slope and the props already placed. All props share one
 * random stream and one set of footprints, so changing a prop rule can move every prop placed
 * after it, but changing a spawn area moves none.
 */
#include "content/world/IslandGenerator.h"

#include "content/world/IslandTerrain.h"
#include "content/world/WorldRandom.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace castaway {

namespace {

using Z = IslandZone;

// The shape of the island: camp in the north-east, rocky hills in the north-west with a ridge in the
// south-east, the big forest in the south-west, a lake in the middle-east and a deep bay in the south.
TerrainSettings ShapeOfTheIsland(std::uint32_t seed) {
    // The seed is only stored in the settings; the features below are fixed, so another seed
    // leaves hills, bays, lake, forests and camp where they are. Hills, bays and forests list x,
    // z, radius and height; the lake lists x, z, radius, level, depth and shore; the camp lists x,
    // z, radius, height, blend and landRadius. Settings not assigned here keep their defaults.
    TerrainSettings s;
    s.seed = seed;
    s.hills = {{150, 440, 120, 42}, {255, 525, 70, 30}, {75, 300, 60, 22}, {455, 110, 70, 26}};
    s.bays = {{330, -30, 100, 0}, {-20, 190, 45, 0}};
    s.lakes = {{395, 255, 38, 27, 5, 16}};
    s.forests = {{170, 175, 140, 0}, {300, 335, 60, 0}, {475, 320, 45, 0}, {250, 440, 40, 0}};
    s.camp = {533, 508, 46, 32.2, 14, 62};
    return s;
}

// Only the height follows the settings. The spawn point repeats the camp centre, 533 and 508, as
// plain numbers, and the pen and plots are placed to match, so moving the camp in ShapeOfTheIsland
// means moving these too.
CampLayout CampSite(const TerrainSettings& s) {
    CampLayout camp;
    const auto height = static_cast<float>(s.camp.height);
    camp.spawn = {533, height, 508};
    camp.pen = {516, height, 520};
    // Two rows of three plots, 3.5 m apart: x is 545, 548.5 or 552 and z is 518 or 521.5.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            camp.croplands.push_back({545 + 3.5f * column, height, 518 + 3.5f * row});
    return camp;
}

struct PropRule {
    const char* kind;
    // A target, not a promise: Place gives up after 6000 attempts per wanted prop, and then fewer
    // stand.
    int count;
    std::vector<IslandZone> zones; // empty: anywhere on land near the camp
    float spacing;                 // free ground around it, in metres
    float minScale;
    float maxScale;
    float maxSlope; // rise per metre
};

// Where each world resource grows, in placement order: big things first so small ones fill the gaps.
// The rules with no zones ring the camp, so the first trees, stones and berries are a short walk away.
const std::vector<PropRule>& PropRules() {
    // A kind may have several rules, and their counts add up: D_Bucket gets 2 around the camp and
    // 10 more on beaches and lake shores.
    static const std::vector<PropRule> rules = {
        {"D_Coconut_Tree", 4, {}, 5, 0.9f, 1.1f, 0.5f},
        {"D_Birch_Tree", 3, {}, 5, 0.9f, 1.1f, 0.5f},
        {"D_Apple_Tree", 2, {}, 5, 0.9f, 1.1f, 0.5f},
        {"D_Rock_M", 2, {}, 4, 0.9f, 1.1f, 0.6f},
        {"D_Berry_Tree", 3, {}, 3, 0.9f, 1.1f, 0.5f},
        {"D_Bush", 3, {}, 3, 0.9f, 1.1f, 0.5f},
        {"D_Grasscluster", 5, {}, 2, 0.9f, 1.2f, 0.6f},
        {"D_Rock_S", 5, {}, 2, 0.8f, 1.2f, 0.6f},
        {"D_Bucket", 2, {}, 2, 1, 1, 0.3f},

        {"D_Coconut_Tree", 60, {Z::Beach}, 6, 0.85f, 1.15f, 0.5f},
        {"D_Pine_Tree", 70, {Z::Forest, Z::Hills}, 5, 0.85f, 1.2f, 0.7f},
        {"D_JunJun_Tree", 50, {Z::Forest, Z::Hills, Z::Peaks}, 5, 0.85f, 1.2f, 0.7f},
        {"D_Birch_Tree", 45, {Z::Forest, Z::Grassland, Z::LakeShore}, 5, 0.85f, 1.15f, 0.5f},
        {"D_Apple_Tree", 25, {Z::Grassland, Z::Forest}, 6, 0.9f, 1.1f, 0.5f},
        {"D_Rock_B", 15, {Z::Hills, Z::Peaks}, 7, 0.85f, 1.2f, 0.9f},
        {"D_IronOrg_B", 6, {Z::Hills, Z::Peaks}, 6, 0.9f, 1.1f, 0.9f},
        {"D_CopperOrg_B", 5, {Z::Hills, Z::Peaks}, 6, 0.9f, 1.1f, 0.9f},
        {"D_GoldOrg_B", 2, {Z::Peaks}, 6, 0.9f, 1.1f, 1.0f},
        {"D_Rock_M", 30, {Z::Hills, Z::Grassland, Z::Beach, Z::Forest}, 4, 0.85f, 1.2f, 0.8f},
        {"D_IronOrg_M", 10, {Z::Hills, Z::Peaks}, 4, 0.9f, 1.1f, 0.9f},
        {"D_CopperOrg_M", 8, {Z::Hills, Z::Peaks}, 4, 0.9f, 1.1f, 0.9f},
        {"D_GoldOrg_M", 4, {Z::Peaks}, 4, 0.9f, 1.1f, 1.0f},
        {"D_IronOrg_S", 14, {Z::Hills, Z::Peaks}, 3, 0.9f, 1.1f, 0.9f},
        {"D_CopperOrg_S", 12, {Z::Hills, Z::Peaks}, 3, 0.9f, 1.1f, 0.9f},
        {"D_GoldOrg_S", 6, {Z::Peaks, Z::Hills}, 3, 0.9f, 1.1f, 1.0f},
        {"D_Honeycomb", 15, {Z::Forest}, 5, 0.9f, 1.1f, 0.6f},
        {"D_BirdsNest", 18, {Z::Forest, Z::Hills, Z::Beach}, 5, 0.9f, 1.1f, 0.7f},
        {"D_MainBox", 8, {Z::Forest, Z::Peaks, Z::Beach, Z::Hills}, 8, 1, 1, 0.4f},
        {"D_Berry_Tree", 40, {Z::Grassland, Z::Forest, Z::LakeShore}, 3, 0.85f, 1.15f, 0.6f},
        {"D_Mushroom_Tree", 30, {Z::Forest}, 3, 0.85f, 1.15f, 0.6f},
        {"D_Bush", 50, {Z::Grassland, Z::Forest, Z::Hills, Z::LakeShore}, 3, 0.85f, 1.2f, 0.7f},
        {"D_HsGrass_Pile", 25, {Z::Grassland, Z::LakeShore, Z::Forest}, 3, 0.9f, 1.1f, 0.6f},
        {"D_Grasscluster", 70, {Z::Grassland, Z::LakeShore, Z::Beach}, 2.5f, 0.85f, 1.2f, 0.7f},
        {"D_Rock_S", 55, {Z::Beach, Z::Hills, Z::Grassland, Z::LakeShore}, 2, 0.8f, 1.2f, 0.8f},
        {"D_Bucket", 10, {Z::Beach, Z::LakeShore}, 3, 1, 1, 0.3f},
        {"D_Package", 15, {Z::Beach}, 4, 1, 1, 0.3f},
    };
    return rules;
}

struct AreaRule {
    IslandZone habitat;
    double x; // where the area is meant to be; it moves onto the nearest ground of its habitat
    double z;
    // Also the least distance from the centre to the map border, so that the whole circle stays on
    // the map.
    float radius;
    // Must not be empty, because Generate names the area after the first entry.
    std::vector<SpawnCreature> creatures;
};

// Spawn areas: the meek near the camp, the dangerous far to the south-west and up in the hills.
const std::vector<AreaRule>& AreaRules() {
    static const std::vector<AreaRule> rules = {
        {Z::Grassland, 470, 480, 20, {{"Z_DODO", 4}}},
        {Z::Grassland, 500, 420, 16, {{"Z_Chicken", 4}}},
        {Z::Grassland, 430, 510, 20, {{"Z_Rabbit", 3}, {"Z_Chicken", 2}}},
        {Z::Grassland, 420, 440, 20, {{"Z_Sheep", 3}}},
        {Z::Grassland, 360, 470, 25, {{"Z_Cow", 3}}},
        {Z::Grassland, 330, 400, 25, {{"Z_Sinotherium", 2}}},
        {Z::Grassland, 410, 360, 30, {{"Z_Triceratops", 2}}},
        {Z::Grassland, 520, 330, 25, {{"Z_Ankylo", 2}}},
        {Z::Grassland, 460, 200, 30, {{"Z_HerbivorousDragon", 2}}},
        {Z::Grassland, 290, 230, 35, {{"Z_T_Rex", 1}}},
        {Z::Beach, 580, 420, 15, {{"Z_CoconutCrab", 3}}},
        {Z::Beach, 240, 40, 15, {{"Z_CoconutCrab", 3}}},
        {Z::Sea, 330, 30, 30, {{"Z_Megalodon", 1}}},
        {Z::LakeShore, 360, 240, 18, {{"Z_Sarcosuchus", 2}}},
        {Z::LakeShore, 425, 270, 20, {{"Z_Spinosaurus", 1}}},
        {Z::Forest, 220, 205, 28, {{"Z_Velociraptor", 3}}},
        {Z::Forest, 130, 120, 25, {{"Z_Velociraptor", 3}}},
        {Z::Forest, 100, 200, 22, {{"Z_Unicorn", 1}}},
        {Z::Forest, 300, 330, 20, {{"Z_Rabbit", 3}, {"Z_Chicken", 2}}},
        {Z::Hills, 205, 475, 30, {{"Z_Mammoth", 2}}},
        {Z::Peaks, 130, 430, 25, {{"Z_CyclopiaFreak", 1}}},
        {Z::Hills, 455, 110, 25, {{"Z_DragonScorpion", 1}}},
        {Z::Hills, 90, 545, 35, {{"Z_Pterosaur", 2}}},
        {Z::Hills, 505, 95, 30, {{"Z_Pterosaur", 1}}},
    };
    return rules;
}

// Keeps placed things apart: a coarse grid of the footprints placed so far.
class Footprints {
public:
    // Circles may touch but not overlap. Two cells each way take in every centre within 16 m, and
    // the widest sum of radii in the rules is 4 + 4 = 8 m. Radii that sum to more than 16 m could
    // overlap without being noticed.
    bool Free(double x, double z, double radius) const {
        const int cx = Cell(x), cz = Cell(z);
        for (int gz = cz - 2; gz <= cz + 2; ++gz)
            for (int gx = cx - 2; gx <= cx + 2; ++gx) {
                const auto found = cells.find(Key(gx, gz));
                if (found == cells.end()) continue;
                for (const Spot& spot : found->second)
                    if (std::hypot(spot.x - x, spot.z - z) < spot.radius + radius) return false;
            }
        return true;
    }
    // Does not test for overlap, so Free has to be asked first. A spot is filed only under the
    // cell of its centre, which is why Free searches the neighbouring cells.
    void Add(double x, double z, double radius) { cells[Key(Cell(x), Cell(z))].push_back({x, z, radius}); }

private:
    struct Spot {
        double x, z, radius;
    };
    static constexpr double kCell = 8; // at least the largest radius
    // Rounding down keeps cells equally wide across zero: -1 falls in cell -1, where a plain cast
    // would put it in cell 0.
    static int Cell(double v) { return static_cast<int>(std::floor(v / kCell)); }
    // Packs two cell indices into one number, unique while z indices differ by less than 100003:
    // cell (2, 5) becomes 200011.
    static long long Key(int x, int z) { return static_cast<long long>(x) * 100003 + z; }
    std::unordered_map<long long, std::vector<Spot>> cells;
};

// Places props rule by rule, carrying the random state and the footprints over from one rule to
// the next. It keeps references to the terrain and the field, so both must outlive it.
class Scatter {
public:
    Scatter(const IslandTerrain& terrain, const engine::HeightField& field, std::uint64_t seed)
        : terrain(terrain), field(field), random(seed) {}

    void Place(const PropRule& rule, std::vector<PropPlacement>& props) {
        const TerrainSettings& s = terrain.Settings();
        const double margin = 8;
        int placed = 0;
        // Every rejected point costs an attempt, so the loop ends even when the zones have no room
        // left.
        for (int attempt = 0; attempt < 6000 * rule.count && placed < rule.count; ++attempt) {
            double x, z;
            if (rule.zones.empty()) {
                // A ring just outside the camp pad.
                const double inner = s.camp.radius + s.camp.blend + 2;
                // For the generator's camp, inner is 46 + 14 + 2 = 62, so props land 62 to 102 m
                // from the centre. Distance is drawn evenly, without regard to the growing area,
                // so they stand denser towards the camp.
                const double distance = random.Range(inner, inner + 40);
                const double angle = random.Range(0, 6.283185307179586);
                x = s.camp.x + distance * std::cos(angle);
                z = s.camp.z + distance * std::sin(angle);
                // The ring may run off the map, for example to x = 533 + 102 = 635. The margin
                // also keeps the 1 m side steps of Slope on the map.
                if (x < margin || z < margin || x > s.size - margin || z > s.size - margin) continue;
            } else {
                x = random.Range(margin, s.size - margin);
                z = random.Range(margin, s.size - margin);
            }
            if (!Suits(rule, x, z)) continue;
            // Each prop claims half its spacing, so two of one rule stand at least the full
            // spacing apart, and spacings of 5 and 8 keep 6.5 m between them.
            const double radius = rule.spacing * 0.5;
            if (!footprints.Free(x, z, radius)) continue;
            footprints.Add(x, z, radius);
            PropPlacement p;
            p.kind = rule.kind;
            p.position = {static_cast<float>(x),
                          field.SampleHeight(static_cast<float>(x), static_cast<float>(z)),
                          static_cast<float>(z)};
            // Rotation and scale are drawn only for accepted points. The number and order of draws
            // shape the result: one extra draw here would shift the props that follow.
            p.rotation = {0, static_cast<float>(random.Range(0, 360)), 0};
            p.scale = static_cast<float>(random.Range(rule.minScale, rule.maxScale));
            props.push_back(p);
            ++placed;
        }
    }

private:
    bool Suits(const PropRule& rule, double x, double z) const {
        const IslandZone zone = terrain.ZoneAt(x, z);
        // Refused even to rules without a zone list, so nothing is scattered in water or in the
        // camp.
        if (zone == Z::Sea || zone == Z::Lake || zone == Z::Camp) return false;
        if (!rule.zones.empty() && std::find(rule.zones.begin(), rule.zones.end(), zone) == rule.zones.end())
            return false;
        // Dry ground with a margin, on a slope it can stand on.
        if (Ground(x, z) < terrain.Settings().seaLevel + 0.5) return false;
        return Slope(x, z) <= rule.maxSlope;
    }

    float Ground(double x, double z) const {
        return field.SampleHeight(static_cast<float>(x), static_cast<float>(z));
    }

    // Rise per metre, from heights taken 2 m apart on each axis: differences of 0.6 and 0.8 become
    // 0.3 and 0.4, which combine to a slope of 0.5.
    double Slope(double x, double z) const {
        const double dx = (Ground(x + 1, z) - Ground(x - 1, z)) * 0.5;
        const double dz = (Ground(x, z + 1) - Ground(x, z - 1)) * 0.5;
        return std::hypot(dx, dz);
    }

    const IslandTerrain& terrain;
    const engine::HeightField& field;
    WorldRandom random;
    Footprints footprints;
};

// The nearest point to the rule's spot whose ground is its habitat, searched ring by ring.
engine::Vector3 SnapToHabitat(const AreaRule& rule, const IslandTerrain& terrain,
                              const engine::HeightField& field) {
    const double size = terrain.Settings().size;
    // Tries the wanted spot, then rings 4 m apart out to 200 m, each in 24 directions of 15
    // degrees. The first fit wins, so within a ring the lowest angle is preferred. On the
    // outermost ring the tries are about 52 m apart, so a small patch of habitat can be passed
    // over.
    for (double distance = 0; distance <= 200; distance += 4) {
        const int steps = distance == 0 ? 1 : 24;
        for (int step = 0; step < steps; ++step) {
            const double angle = 6.283185307179586 * step / steps;
            const double x = rule.x + distance * std::cos(angle);
            const double z = rule.z + distance * std::sin(angle);
            // An area of radius 30 wanted at z = 30 just passes, since touching the border is
            // allowed.
            if (x < rule.radius || z < rule.radius || x > size - rule.radius || z > size - rule.radius)
                continue;
            if (terrain.ZoneAt(x, z) != rule.habitat) continue;
            // Sea creatures need water above the floor; land areas need their centre well inside it.
            if (rule.habitat == Z::Sea && terrain.Height(x, z) > terrain.Settings().seaLevel - 4) continue;
            // This is the height of the ground, so a sea area is placed at the sea bed, not at the
            // surface.
            return {static_cast<float>(x), field.SampleHeight(static_cast<float>(x), static_cast<float>(z)),
                    static_cast<float>(z)};
        }
    }
    // Nothing fitted within 200 m, so the wanted spot is used as it is, whatever its zone.
    return {static_cast<float>(rule.x),
            field.SampleHeight(static_cast<float>(rule.x), static_cast<float>(rule.z)),
            static_cast<float>(rule.z)};
}

} // namespace

IslandLayout IslandGenerator::Generate(std::uint64_t seed) {
    IslandLayout layout;
    layout.generatorSeed = seed;
    // The terrain sees only the low 32 bits, so seeds that differ only above them share the same
    // ground.
    layout.terrain = ShapeOfTheIsland(static_cast<std::uint32_t>(seed));
    layout.camp = CampSite(layout.terrain);
    const IslandTerrain terrain(layout.terrain);
    const engine::HeightField field = terrain.BuildHeightField();

    // Areas are named apart from the creatures they spawn, which carry the kind's own name.
    for (const AreaRule& rule : AreaRules())
        layout.spawnAreas.push_back({std::string(IslandZoneName(rule.habitat)),
                                     "EnemyBorn_" + rule.creatures.front().kind,
                                     SnapToHabitat(rule, terrain, field), rule.radius, rule.creatures});

    // Takes all 64 bits of the seed, changed by a constant so that it differs from the plain seed.
    // One Scatter serves every rule, since a fresh one would forget the earlier footprints.
    Scatter scatter(terrain, field, seed ^ 0x5eedf00dull);
    for (const PropRule& rule : PropRules())
        scatter.Place(rule, layout.props);
    return layout;
}

} // namespace castaway
