/*
 * Checks how a rendering mode is stored in a material as blend factors, depth writes, a keyword
 * and a queue, and what surface state is read back from it. SetRenderingMode writes the properties
 * and Read turns them into the state, so the table test checks both sides of that path. The other
 * tests read materials on which no mode was set.
 */
#include "engine/render/StandardShader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// One row holds the values expected for a mode. A queue of -1 means the material sets none of its
// own, and Read then reports 2000.
struct ModeCase {
    RenderingMode mode;
    int srcBlend, dstBlend, zWrite;
    const char* keyword; // the one on, or nullptr
    int queue;
    bool transparent;
};
constexpr const char* kKeywords[] = {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};
} // namespace

TEST(StandardShader, EachRenderingModeSetsItsBlendDepthKeywordAndQueue) {
    const ModeCase cases[] = {
        {RenderingMode::Opaque, 1, 0, 1, nullptr, -1, false},
        {RenderingMode::Cutout, 1, 0, 1, "_ALPHATEST_ON", 2450, false},
        {RenderingMode::Fade, 5, 10, 0, "_ALPHABLEND_ON", 3000, true},
        {RenderingMode::Transparent, 1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000, true},
    };
    for (const ModeCase& c : cases) {
        // Start from every other mode so that leftovers would show.
        for (RenderingMode from : {RenderingMode::Opaque, RenderingMode::Cutout, RenderingMode::Fade,
                                   RenderingMode::Transparent}) {
            // A fresh material for each pair of modes keeps the 16 transitions independent of one
            // another.
            auto material = StandardShader::CreateMaterial();
            StandardShader::SetRenderingMode(*material, from);
            StandardShader::SetRenderingMode(*material, c.mode);
            SCOPED_TRACE(static_cast<int>(c.mode));
            EXPECT_EQ(material->GetFloat("_Mode"), static_cast<float>(c.mode));
            EXPECT_EQ(material->GetInt("_SrcBlend"), c.srcBlend);
            EXPECT_EQ(material->GetInt("_DstBlend"), c.dstBlend);
            EXPECT_EQ(material->GetInt("_ZWrite"), c.zWrite);
            // The null check must come before the std::string is built, because constructing one
            // from a null pointer is undefined. For Opaque the expectation is therefore false for
            // all three keywords.
            for (const char* keyword : kKeywords)
                EXPECT_EQ(material->IsKeywordEnabled(keyword), c.keyword && std::string(c.keyword) == keyword)
                    << keyword;
            EXPECT_EQ(material->renderQueue, c.queue);
            const SurfaceState state = StandardShader::Read(*material);
            EXPECT_EQ(state.Transparent(), c.transparent);
            // Only the pair 1 and 0 counts as not blending. Transparent shares the source factor 1
            // with Opaque but has 10 as its destination, so it blends.
            EXPECT_EQ(state.Blends(), c.srcBlend != 1 || c.dstBlend != 0);
            EXPECT_EQ(state.zWrite, c.zWrite == 1);
            EXPECT_EQ(state.queue, c.queue < 0 ? 2000 : c.queue);
        }
    }
}

TEST(StandardShader, AMaterialWithoutModePropertiesDrawsOpaqueInTheGeometryQueue) {
    // The colour has alpha 0.5, yet the surface stays opaque: blending follows from the mode
    // properties and not from the alpha.
    const SurfaceState state =
        StandardShader::Read(*StandardShader::CreateMaterial({0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FALSE(state.Blends());
    EXPECT_TRUE(state.zWrite);
    EXPECT_FALSE(state.alphaTest);
    EXPECT_EQ(state.queue, 2000);
    EXPECT_EQ(state.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST(StandardShader, WaterIsBlendedWithoutDepthWritesAfterTheOpaqueQueues) {
    // No mode is set here, so the blending and the missing depth write come from the shader name
    // alone.
    Material water("Sea", StandardShader::kWater);
    const SurfaceState state = StandardShader::Read(water);
    EXPECT_EQ(state.kind, SurfaceState::Kind::Water);
    EXPECT_TRUE(state.Blends());
    EXPECT_FALSE(state.zWrite);
    EXPECT_TRUE(state.Transparent());
}
