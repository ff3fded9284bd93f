/*
 * Translates between rendering modes, material properties and the SurfaceState used for drawing.
 * SetRenderingMode writes one table row into a material, and Read collects the state back, filling
 * in defaults for properties that were not set.
 */
#include "engine/render/StandardShader.h"

#include <array>

namespace engine {

namespace {

struct ModeRow {
    int srcBlend;
    int dstBlend;
    int zWrite;
    // Null when the mode needs no keyword.
    const char* keyword;
    int queue;
};

constexpr std::array<const char*, 3> kKeywords = {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};

// Indexed by the value of RenderingMode, so the rows must stay in the order of that enum. The
// queue of -1 leaves the choice to Read.
constexpr std::array<ModeRow, 4> kModes = {{
    {1, 0, 1, nullptr, -1},
    {1, 0, 1, "_ALPHATEST_ON", StandardShader::kAlphaTestQueue},
    {5, 10, 0, "_ALPHABLEND_ON", StandardShader::kTransparentQueue},
    {1, 10, 0, "_ALPHAPREMULTIPLY_ON", StandardShader::kTransparentQueue},
}};

float FloatOr(const Material& material, const char* name, float fallback) {
    return material.HasProperty(name) ? material.GetFloat(name) : fallback;
}

} // namespace

std::shared_ptr<Material> StandardShader::CreateMaterial(Color color, std::string name) {
    auto material = std::make_shared<Material>(std::move(name), kName);
    material->SetColor(color);
    return material;
}

void StandardShader::SetRenderingMode(Material& material, RenderingMode mode) {
    const ModeRow& row = kModes[static_cast<size_t>(mode)];
    material.SetFloat("_Mode", static_cast<float>(mode));
    material.SetInt("_SrcBlend", row.srcBlend);
    material.SetInt("_DstBlend", row.dstBlend);
    material.SetInt("_ZWrite", row.zWrite);
    // Clears all three first, so that going from Fade to Cutout doesn't leave "_ALPHABLEND_ON"
    // behind.
    for (const char* keyword : kKeywords)
        material.DisableKeyword(keyword);
    if (row.keyword) material.EnableKeyword(row.keyword);
    material.renderQueue = row.queue;
}

SurfaceState StandardShader::Read(const Material& material) {
    SurfaceState s;
    const bool water = material.shader == kWater;
    s.kind = water ? SurfaceState::Kind::Water : SurfaceState::Kind::Standard;
    // Water without its own settings blends by source alpha and leaves depth unwritten; other
    // shaders default to opaque.
    s.srcBlend = static_cast<int>(FloatOr(material, "_SrcBlend", water ? 5 : 1));
    s.dstBlend = static_cast<int>(FloatOr(material, "_DstBlend", water ? 10 : 0));
    s.zWrite = FloatOr(material, "_ZWrite", water ? 0 : 1) != 0;
    s.cutoff = FloatOr(material, "_Cutoff", 0.5f);
    s.alphaTest = material.IsKeywordEnabled("_ALPHATEST_ON");
    s.premultiply = material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
    // A negative queue means unset: an opaque standard material with -1 resolves to 2000.
    s.queue = material.renderQueue >= 0 ? material.renderQueue : water ? kTransparentQueue : kGeometryQueue;
    s.color = material.GetColor();
    return s;
}

} // namespace engine
