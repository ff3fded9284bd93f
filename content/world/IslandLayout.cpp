/*
 * Converts an IslandLayout to JSON text and back. Each ToJson overload has a reading counterpart
 * that uses the same keys, so a field added to one must be added to the other. The readers throw
 * on a missing key or a wrong type, and Parse is the one place that turns this into an error text.
 * Positions, angles, radii of spawn areas and scales are rounded to two decimals on writing, so a
 * layout read back can differ slightly from the one generated, while terrain settings are written
 * unrounded.
 */
#include "content/world/IslandLayout.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace castaway {

using Json = nlohmann::ordered_json;

namespace {

// Rounds to hundredths: 3.14159 becomes 314.159, then 314, then 3.14. It also tidies floats
// widened to double, so 0.85f is written as 0.85 and not with a tail of stray digits.
double Round2(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    // A value such as -0.004 rounds to negative zero, which compares equal to 0.0 and is replaced
    // here.
    return rounded == 0.0 ? 0.0 : rounded; // no "-0.0" in the file
}

Json ToJson(const engine::Vector3& v) {
    return Json::array({Round2(v.x), Round2(v.y), Round2(v.z)});
}

// Insists on exactly three entries, and quotes the offending value because the message ends up in
// Parse's error text.
engine::Vector3 ToVector3(const Json& j) {
    if (!j.is_array() || j.size() != 3) throw std::invalid_argument("expected [x, y, z], got " + j.dump());
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

Json ToJson(const TerrainFeature& f) {
    return Json{{"x", f.x}, {"z", f.z}, {"radius", f.radius}, {"height", f.height}};
}

// Filled by position, and all four members are doubles, so a swapped pair would compile and
// quietly reshape the island.
TerrainFeature ToFeature(const Json& j) {
    return {j.at("x").get<double>(), j.at("z").get<double>(), j.at("radius").get<double>(),
            j.at("height").get<double>()};
}

Json ToJson(const std::vector<TerrainFeature>& features) {
    // Starts as an array, because a default Json value is null and an empty list would then be
    // written as null instead of [].
    Json list = Json::array();
    for (const TerrainFeature& f : features)
        list.push_back(ToJson(f));
    return list;
}

// A null value loops zero times and so reads as no features; a missing key already throws in the
// caller.
std::vector<TerrainFeature> ToFeatures(const Json& j) {
    std::vector<TerrainFeature> features;
    for (const Json& f : j)
        features.push_back(ToFeature(f));
    return features;
}

Json ToJson(const TerrainSettings& s) {
    Json lakes = Json::array();
    for (const LakeFeature& l : s.lakes)
        lakes.push_back(Json{{"x", l.x},
                             {"z", l.z},
                             {"radius", l.radius},
                             {"level", l.level},
                             {"depth", l.depth},
                             {"shore", l.shore}});
    // Nested braces become an object when each entry is a pair that starts with a string, which is
    // how coast, ground and camp turn into sub-objects. The numbers stay unrounded, so reading
    // them back gives the same settings the prop heights were computed from.
    return Json{{"seed", s.seed},
                {"size", s.size},
                {"cellSize", s.cellSize},
                {"seaLevel", s.seaLevel},
                {"seaDepth", s.seaDepth},
                {"seaSlope", s.seaSlope},
                {"coast",
                 {{"halfSize", s.coastHalfSize},
                  {"exponent", s.coastExponent},
                  {"noise", s.coastNoise},
                  {"wavelength", s.coastWavelength},
                  {"borderSea", s.borderSea}}},
                {"ground",
                 {{"beachWidth", s.beachWidth},
                  {"beachHeight", s.beachHeight},
                  {"inlandHeight", s.inlandHeight},
                  {"inlandRise", s.inlandRise},
                  {"noise", s.groundNoise},
                  {"wavelength", s.groundWavelength},
                  {"rockiness", s.rockiness},
                  {"rockWavelength", s.rockWavelength}}},
                {"hills", ToJson(s.hills)},
                {"bays", ToJson(s.bays)},
                {"lakes", lakes},
                {"forests", ToJson(s.forests)},
                {"camp",
                 {{"x", s.camp.x},
                  {"z", s.camp.z},
                  {"radius", s.camp.radius},
                  {"height", s.camp.height},
                  {"blend", s.camp.blend},
                  {"landRadius", s.camp.landRadius}}}};
}

TerrainSettings ToTerrain(const Json& j) {
    TerrainSettings s;
    s.seed = j.at("seed").get<std::uint32_t>();
    s.size = j.at("size").get<double>();
    s.cellSize = j.at("cellSize").get<double>();
    s.seaLevel = j.at("seaLevel").get<double>();
    s.seaDepth = j.at("seaDepth").get<double>();
    s.seaSlope = j.at("seaSlope").get<double>();
    // The noise and wavelength keys occur under both coast and ground, so each value must be read
    // from its own sub-object.
    const Json& coast = j.at("coast");
    s.coastHalfSize = coast.at("halfSize").get<double>();
    s.coastExponent = coast.at("exponent").get<double>();
    s.coastNoise = coast.at("noise").get<double>();
    s.coastWavelength = coast.at("wavelength").get<double>();
    s.borderSea = coast.at("borderSea").get<double>();
    const Json& ground = j.at("ground");
    s.beachWidth = ground.at("beachWidth").get<double>();
    s.beachHeight = ground.at("beachHeight").get<double>();
    s.inlandHeight = ground.at("inlandHeight").get<double>();
    s.inlandRise = ground.at("inlandRise").get<double>();
    s.groundNoise = ground.at("noise").get<double>();
    s.groundWavelength = ground.at("wavelength").get<double>();
    s.rockiness = ground.at("rockiness").get<double>();
    s.rockWavelength = ground.at("rockWavelength").get<double>();
    s.hills = ToFeatures(j.at("hills"));
    s.bays = ToFeatures(j.at("bays"));
    // Filled by position in the order x, z, radius, level, depth, shore.
    for (const Json& l : j.at("lakes"))
        s.lakes.push_back({l.at("x").get<double>(), l.at("z").get<double>(), l.at("radius").get<double>(),
                           l.at("level").get<double>(), l.at("depth").get<double>(),
                           l.at("shore").get<double>()});
    s.forests = ToFeatures(j.at("forests"));
    const Json& camp = j.at("camp");
    s.camp = {camp.at("x").get<double>(),      camp.at("z").get<double>(),
              camp.at("radius").get<double>(), camp.at("height").get<double>(),
              camp.at("blend").get<double>(),  camp.at("landRadius").get<double>()};
    // Limits the grid to 4096 cells a side: size 600 with cells of 0.1 would need 6000 and is
    // refused. The zero tests come first, so the division never sees a cell size of zero.
    if (s.size <= 0 || s.cellSize <= 0 || s.size / s.cellSize > 4096)
        throw std::invalid_argument("terrain size and cell size out of range");
    return s;
}

Json ToJson(const CampLayout& c) {
    Json croplands = Json::array();
    for (const engine::Vector3& p : c.croplands)
        croplands.push_back(ToJson(p));
    return Json{{"spawn", ToJson(c.spawn)},
                {"pen", ToJson(c.pen)},
                {"penYaw", Round2(c.penYaw)},
                {"croplands", croplands},
                {"croplandYaw", Round2(c.croplandYaw)}};
}

// Accepts any number of croplands, including none; the count is not checked here.
CampLayout ToCamp(const Json& j) {
    CampLayout c;
    c.spawn = ToVector3(j.at("spawn"));
    c.pen = ToVector3(j.at("pen"));
    c.penYaw = j.at("penYaw").get<float>();
    for (const Json& p : j.at("croplands"))
        c.croplands.push_back(ToVector3(p));
    c.croplandYaw = j.at("croplandYaw").get<float>();
    return c;
}

Json ToJson(const SpawnArea& a) {
    Json creatures = Json::array();
    for (const SpawnCreature& c : a.creatures)
        creatures.push_back(Json{{"kind", c.kind}, {"maxCount", c.maxCount}});
    return Json{{"habitat", a.habitat},
                {"name", a.name},
                {"pos", ToJson(a.position)},
                {"radius", Round2(a.radius)},
                {"creatures", creatures}};
}

// The name is taken from the text as it stands and not rebuilt from the creatures, so an edited
// name survives. An empty creature list is accepted.
SpawnArea ToSpawnArea(const Json& j) {
    SpawnArea a;
    a.habitat = j.at("habitat").get<std::string>();
    a.name = j.at("name").get<std::string>();
    a.position = ToVector3(j.at("pos"));
    a.radius = j.at("radius").get<float>();
    for (const Json& c : j.at("creatures"))
        a.creatures.push_back({c.at("kind").get<std::string>(), c.at("maxCount").get<int>()});
    return a;
}

Json ToJson(const PropPlacement& p) {
    return Json{{"kind", p.kind},
                {"pos", ToJson(p.position)},
                {"rot", ToJson(p.rotation)},
                {"scale", Round2(p.scale)}};
}

// The height in pos is taken as stored and not measured again, so terrain settings edited by hand
// do not move the props up or down with the ground.
PropPlacement ToPlacement(const Json& j) {
    return {j.at("kind").get<std::string>(), ToVector3(j.at("pos")), ToVector3(j.at("rot")),
            j.at("scale").get<float>()};
}

// A list written one entry a line.
template <class T>
void AppendLines(std::string& text, const char* key, const std::vector<T>& items, bool last) {
    // Calling dump without an indent puts an entry on a single line. The ToJson overload for T
    // must be declared above this template, because lookup by argument type does not reach into
    // the unnamed namespace.
    text += "  \"" + std::string(key) + "\": [";
    for (size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "\n    " : ",\n    ") + ToJson(items[i]).dump();
    // An empty list closes on the same line as [], while a filled one closes on a line of its own.
    // The comma is left out after the last key, as JSON requires.
    text += items.empty() ? "]" : "\n  ]";
    text += last ? "\n" : ",\n";
}

// dump indents as if the value began at the left edge, so two spaces after each line break move it
// under its key. Line breaks inside strings are escaped by dump, so no value is altered.
std::string Indented(const Json& j) {
    std::string text = j.dump(2);
    std::string indented;
    for (char c : text) {
        indented += c;
        if (c == '\n') indented += "  ";
    }
    return indented;
}

} // namespace

std::string IslandLayout::ToJson() const {
    std::string text = "{\n";
    text += "  \"version\": " + std::to_string(kVersion) + ",\n";
    text += "  \"generatorSeed\": " + std::to_string(generatorSeed) + ",\n";
    // The namespace is spelled out because inside this member the name ToJson would find only the
    // member itself.
    text += "  \"terrain\": " + Indented(castaway::ToJson(terrain)) + ",\n";
    text += "  \"camp\": " + Indented(castaway::ToJson(camp)) + ",\n";
    AppendLines(text, "spawnAreas", spawnAreas, false);
    AppendLines(text, "props", props, true);
    text += "}\n";
    return text;
}

std::optional<IslandLayout> IslandLayout::Parse(std::string_view text, std::string& error) {
    // The last argument turns off exceptions, so malformed text comes back as a discarded value
    // and is caught by the test below.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    try {
        // Checked before anything else is read, so a layout of another version is reported as such
        // and not as some missing key.
        if (j.at("version").get<int>() != kVersion) {
            error = "unknown island layout version " + j.at("version").dump();
            return std::nullopt;
        }
        // Filled locally and returned only when complete, so a failure halfway gives nullopt and
        // never a partial layout.
        IslandLayout layout;
        layout.generatorSeed = j.at("generatorSeed").get<std::uint64_t>();
        layout.terrain = ToTerrain(j.at("terrain"));
        layout.camp = ToCamp(j.at("camp"));
        for (const Json& a : j.at("spawnAreas"))
            layout.spawnAreas.push_back(ToSpawnArea(a));
        for (const Json& p : j.at("props"))
            layout.props.push_back(ToPlacement(p));
        return layout;
    } catch (const std::exception& e) {
        // Covers both the library's own errors and the invalid_argument thrown by the readers
        // above. On success, error is left untouched.
        error = e.what();
        return std::nullopt;
    }
}

} // namespace castaway
