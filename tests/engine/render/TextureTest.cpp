/*
 * Checks the pixels and bookkeeping of textures and the painting of UI sprites into memory.
 * Pictures are RGBA with four bytes a pixel, row after row. A texture is also registered under an
 * id, through which it can be found while alive and which is reported once after its release.
 */
#include "engine/render/Texture.h"
#include "engine/render/SpriteRasterizer.h"

#include <memory>

#include <gtest/gtest.h>

#include <stb_image_write.h>

using namespace engine;

namespace {
std::string PngOf(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string bytes;
    // The encoder hands its output to the callback, which appends it to bytes through the context
    // pointer; appending keeps the result right if it comes in several pieces.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
        },
        &bytes, width, height, 4, rgba.data(), width * 4);
    return bytes;
}
} // namespace

TEST(Texture, LoadsPngPicturesAndRefusesOtherBytes) {
    std::vector<std::uint8_t> pixels(3 * 2 * 4);
    pixels[0] = 255;
    pixels[3] = 255;
    auto texture = Texture2D::LoadImage(PngOf(3, 2, pixels));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels(), pixels);
    EXPECT_EQ(Texture::Find(texture->Id()), texture.get());
    EXPECT_FALSE(Texture2D::LoadImage("<html>not found</html>"));
    EXPECT_FALSE(Texture2D::LoadImage(""));
}

TEST(Texture, IdsAreUniqueAndReleasedOnesAreReported) {
    // Drains ids released by earlier tests, since the list is shared and the comparison further
    // down is exact.
    Texture::TakeReleased();
    auto a = RenderTexture::Create(64, 64);
    auto b = Texture2D::Create(2, 2, {});
    EXPECT_NE(a->Id(), b->Id());
    // An empty pixel list still gives a buffer of 2 x 2 x 4 bytes.
    EXPECT_EQ(b->Pixels().size(), 16u);
    // Copied first, because a is null after the reset.
    const unsigned id = a->Id();
    a.reset();
    EXPECT_EQ(Texture::Find(id), nullptr);
    EXPECT_EQ(Texture::TakeReleased(), std::vector<unsigned>{id});
    EXPECT_TRUE(Texture::TakeReleased().empty());
}

TEST(SpriteRasterizer, ShapesCoverTheirCentreAndLeaveTheCornersClear) {
    for (SpriteShape shape : {SpriteShape::RoundedRect, SpriteShape::Circle, SpriteShape::Diamond,
                              SpriteShape::Triangle, SpriteShape::Star}) {
        Sprite sprite;
        sprite.shape = shape;
        sprite.color = {0.2f, 0.4f, 0.8f, 1};
        const auto pixels = SpriteRasterizer::Paint(sprite, 64, 64);
        const auto alpha = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * 64 + x) * 4 + 3]; };
        EXPECT_EQ(alpha(32, 36), 255) << static_cast<int>(shape);
        EXPECT_EQ(alpha(0, 0), 0) << static_cast<int>(shape);
    }
    // The default shape fills its corner too.
    Sprite plain;
    plain.color = {1, 0, 0, 1};
    const auto pixels = SpriteRasterizer::Paint(plain, 8, 8);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[3], 255);
}

TEST(SpriteRasterizer, APictureIsPaintedInTheGlyphColourWhereItCoversAndTheGlyphIsNot) {
    // A 4 x 4 picture covering only its left half.
    auto picture = std::make_shared<DecodedImage>();
    picture->width = picture->height = 4;
    // Colour stays zero and just alpha marks the coverage, so white in the result must come from
    // glyphColor.
    picture->rgba.assign(4 * 4 * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            picture->rgba[(static_cast<size_t>(y) * 4 + x) * 4 + 3] = 255;
    Sprite sprite;
    sprite.shape = SpriteShape::Rect;
    sprite.color = {0, 0, 1, 1};
    sprite.glyph = "W";
    sprite.glyphColor = {1, 1, 1, 1};
    sprite.picture = picture;
    const auto pixels = SpriteRasterizer::Paint(sprite, 40, 40);
    // Red separates the two colours: 255 in the white glyph colour, 0 in the blue background.
    const auto red = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * 40 + x) * 4]; };
    // The picture fills the middle 32 x 32: its left half white, its right half and the margins blue.
    EXPECT_EQ(red(10, 20), 255);
    EXPECT_EQ(red(28, 20), 0);
    EXPECT_EQ(red(1, 20), 0);
    EXPECT_EQ(red(20, 1), 0);
    sprite.picture = nullptr;
    const auto lettered = SpriteRasterizer::Paint(sprite, 40, 40);
    EXPECT_NE(lettered, pixels);
}
