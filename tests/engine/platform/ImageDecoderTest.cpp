/*
 * Feeds the image decoder valid, oversized, foreign and truncated pictures. Good input comes from
 * the fuzz corpus or is encoded in memory by PngOf, and must give RGBA rows of the right size. Bad
 * input is mostly made by editing or cutting corpus files. It must give no picture and log the
 * expected reason, so each case shows which check turned it away.
 */
#include "engine/platform/ImageDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <string>

using namespace engine;

namespace {

std::string Picture(const std::string& name) {
    // A corpus file that cannot be read becomes empty bytes, which then fail the decode
    // expectation under the picture's name.
    return SafeFile::Read(std::string(CASTAWAY_SOURCE_DIR) + "/fuzz/corpus/picture/" + name).value_or("");
}

std::string PngOf(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string bytes;
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            // Appends, so the PNG is complete even if the encoder delivers it in several pieces.
            static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
        },
        &bytes, width, height, 4, rgba.data(), width * 4);
    return bytes;
}

// The big-endian 16-bit field at `at` of a JPEG frame header set to `value`.
std::string WithFrameSize(std::string jpeg, std::uint16_t height, std::uint16_t width) {
    // The baseline frame marker is followed by two length bytes and one precision byte, so height
    // starts at offset 5 and width at 7. A size of 60000 is 0xEA60, stored as EA 60. The marker
    // must be present: a progressive file uses another one.
    const auto frame = jpeg.find("\xFF\xC0");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height & 0xFF);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width & 0xFF);
    return jpeg;
}

} // namespace

TEST(ImageDecoder, PngAndJpegDecodeToRgbaRows) {
    // Six pixels of four bytes. Byte 3 makes the first pixel opaque and byte 23 is the last
    // pixel's alpha, so the comparison also shows that alpha and row order survive.
    std::vector<std::uint8_t> pixels(3 * 2 * 4, 0);
    pixels[0] = 255;
    pixels[3] = 255;
    pixels[23] = 7;
    const auto png = ImageDecoder::Decode(PngOf(3, 2, pixels));
    ASSERT_TRUE(png);
    EXPECT_EQ(std::pair(png->width, png->height), std::pair(3, 2));
    EXPECT_EQ(png->rgba, pixels);

    for (const char* name : {"baseline.jpg", "progressive.jpg"}) {
        const auto jpeg = ImageDecoder::Decode(Picture(name));
        ASSERT_TRUE(jpeg) << name;
        EXPECT_EQ(std::pair(jpeg->width, jpeg->height), std::pair(16, 8)) << name;
        ASSERT_EQ(jpeg->rgba.size(), 16u * 8 * 4) << name;
        EXPECT_EQ(jpeg->rgba[3], 255) << name; // opaque
    }
    for (const char* name : {"palette.png", "grey16.png", "logo.png"})
        EXPECT_TRUE(ImageDecoder::Decode(Picture(name))) << name;
}

TEST(ImageDecoder, OtherFormatsOversizedAndBrokenPicturesGiveNothing) {
    Log::ClearCapture();
    const std::string png = Picture("logo.png");
    std::string hugePng = png;
    // Width and height follow the 8-byte signature and the 8 bytes of chunk length and type. The
    // explicit length 8 is needed because the text contains zero bytes.
    hugePng.replace(16, 8, std::string("\x00\x01\x86\xA0\x00\x01\x86\xA0", 8)); // 100000 x 100000
    const std::string jpeg = Picture("baseline.jpg");
    struct Case {
        const char* what;
        std::string bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"nothing", "", "no bytes"},
        {"16-bit PNM", Picture("pnm16.ppm"), "not a PNG or JPEG"},
        {"BMP", "BM" + std::string(60, '\0'), "not a PNG or JPEG"},
        {"GIF", "GIF89a" + std::string(20, '\0'), "not a PNG or JPEG"},
        {"huge PNG header", hugePng, "100000x100000 is above the limit"},
        {"huge JPEG frame", WithFrameSize(jpeg, 60000, 60000), "60000x60000 is above the limit"},
        {"PNG signature only", png.substr(0, 8), "not decoded"},
        {"cut PNG", png.substr(0, png.size() / 2), "not decoded"},
        {"JPEG start only", jpeg.substr(0, 3), "not decoded"},
        {"cut JPEG header", jpeg.substr(0, 40), "not decoded"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message from an earlier one cannot satisfy this check.
        Log::ClearCapture();
        EXPECT_FALSE(ImageDecoder::Decode(c.bytes)) << c.what;
        EXPECT_TRUE(Log::Contains(c.logged)) << c.what;
    }
}
