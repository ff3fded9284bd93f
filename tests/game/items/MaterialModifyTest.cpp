/*
 * Switches a standard-shader material between rendering modes and checks that blend factors, depth
 * writing, keywords and queue change as one set. The first test walks all pairs of known modes;
 * the second shows what is left alone when the mode is not known.
 */
#include "game/items/MaterialModify.h"

#include "engine/render/StandardShader.h"
#include "engine/ui/Material.h"

#include <gtest/gtest.h>

TEST(MaterialModifyTest, EachModeSetsItsBlendDepthKeywordsAndQueue) {
    // One expected state per mode. At most one of the three keywords is on in a row, so a switch
    // has to turn the others off as well as its own on.
    struct Row {
        int mode;
        int src, dst, zWrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    const Row rows[] = {
        {MaterialModify::Opaque, 1, 0, 1, false, false, false, 2000},
        {MaterialModify::Cutout, 1, 0, 1, true, false, false, 2450},
        {MaterialModify::Fade, 5, 10, 0, false, true, false, 3000},
        {MaterialModify::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    // Every mode is reached from every other, so left-over keywords would show.
    for (const Row& from : rows)
        for (const Row& row : rows) {
            // A new material per pair keeps earlier pairs from influencing the result; only the
            // two calls below shape it.
            auto material = engine::StandardShader::CreateMaterial();
            MaterialModify::SetMaterialRenderingMode(*material, from.mode);
            MaterialModify::SetMaterialRenderingMode(*material, row.mode);
            SCOPED_TRACE(testing::Message() << from.mode << " -> " << row.mode);
            EXPECT_EQ(material->GetInt("_Mode"), row.mode);
            EXPECT_EQ(material->GetInt("_SrcBlend"), row.src);
            EXPECT_EQ(material->GetInt("_DstBlend"), row.dst);
            EXPECT_EQ(material->GetInt("_ZWrite"), row.zWrite);
            EXPECT_EQ(material->IsKeywordEnabled("_ALPHATEST_ON"), row.alphaTest);
            EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), row.alphaBlend);
            EXPECT_EQ(material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), row.premultiply);
            EXPECT_EQ(material->renderQueue, row.queue);
            // The queue is read a second way, through the shader's own view of the material, which
            // must agree with the field.
            EXPECT_EQ(engine::StandardShader::Read(*material).queue, row.queue);
        }
}

TEST(MaterialModifyTest, UnknownModeSetsOnlyTheModeValue) {
    auto material = engine::StandardShader::CreateMaterial();
    // Starting from Fade makes the check meaningful: values left alone read 5 and 3000, whereas a
    // fallback to Opaque would give 1 and 2000.
    MaterialModify::SetMaterialRenderingMode(*material, MaterialModify::Fade);
    MaterialModify::SetMaterialRenderingMode(*material, 7);
    EXPECT_EQ(material->GetInt("_Mode"), 7);
    EXPECT_EQ(material->GetInt("_SrcBlend"), 5);
    EXPECT_TRUE(material->IsKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_EQ(material->renderQueue, 3000);
}
