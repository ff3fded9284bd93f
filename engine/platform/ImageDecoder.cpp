/*
 * Turns PNG or JPEG bytes into unpadded RGBA rows, choosing the decoder by the first bytes of the
 * data. Both paths read the size from the header and put it through the same limit check before
 * they allocate the pixel buffer. libpng reports failure by return value, but libjpeg reports it
 * through a callback that must not return. The JPEG path is therefore split: an outer function
 * owns the objects and cleans up, and an inner one does the reading and can be left by a long
 * jump.
 */
#include "engine/platform/ImageDecoder.h"

#include "engine/core/Log.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

bool SizeAllowed(std::uint32_t width, std::uint32_t height) {
    if (width > 0 && height > 0 && width <= ImageDecoder::kMaxSide && height <= ImageDecoder::kMaxSide)
        return true;
    Log::Warning("Image not decoded: " + std::to_string(width) + "x" + std::to_string(height) +
                 " is above the limit");
    return false;
}

// Most significant byte first: 00 00 05 00 gives 1280. Without the unsigned cast, bytes from 0x80
// up could be sign-extended and overwrite the higher bits. The caller guarantees four bytes from
// the offset on.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The 24 bytes are 8 of signature, 4 of chunk length, 4 of chunk type (offset 12), then the width
// at 16 and the height at 20.
std::optional<DecodedImage> DecodePng(std::string_view bytes) {
    // Signature, then the IHDR chunk with the width and height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        Log::Warning("Image not decoded: the PNG header is missing");
        return std::nullopt;
    }
    if (!SizeAllowed(BigEndian32(bytes, 16), BigEndian32(bytes, 20))) return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        Log::Warning(std::string("Image not decoded: ") + png.message);
        return std::nullopt;
    }
    // Must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format.
    png.format = PNG_FORMAT_RGBA;
    DecodedImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        Log::Warning(std::string("Image not decoded: ") + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, which
// OnJpegError casts to the whole struct.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump, since ReadJpeg logs it after landing.
void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}

// Every object lives in the caller, so the jump back from a libjpeg error leaves nothing behind.
bool ReadJpeg(std::string_view bytes, jpeg_decompress_struct& info, JpegErrors& errors, DecodedImage& image) {
    if (setjmp(errors.jump)) {
        Log::Warning(std::string("Image not decoded: ") + errors.message);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height)) return false;
    // Has to follow jpeg_read_header, which resets the output colour space to its default.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(stride * image.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

std::optional<DecodedImage> DecodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = OnJpegError;
    errors.manager.emit_message = OnJpegMessage;
    DecodedImage image;
    const bool read = ReadJpeg(bytes, info, errors, image);
    // Runs after success and failure alike; the zeroed struct makes it harmless even when creation
    // itself failed.
    jpeg_destroy_decompress(&info);
    if (!read) return std::nullopt;
    return image;
}

} // namespace

std::optional<DecodedImage> ImageDecoder::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return DecodePng(bytes);
    if (bytes.starts_with("\xFF\xD8\xFF")) return DecodeJpeg(bytes);
    Log::Warning(bytes.empty() ? "Image not decoded: no bytes"
                               : "Image not decoded: not a PNG or JPEG picture");
    return std::nullopt;
}

} // namespace engine
