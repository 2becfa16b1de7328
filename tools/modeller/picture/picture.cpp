/*
 * Encodes a picture as JPEG or PNG and writes it to disk. Save checks the buffer against the size,
 * encodes in memory and opens the file only once there are bytes, so a failed encoding leaves an
 * existing file alone. Both encoders report failure as an empty vector. For JPEG, the library's
 * fatal errors come back to CompressJpeg by a long jump.
 */
#include "modeller/picture/picture.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <jpeglib.h>
#include <stb_image_write.h>

namespace Modeller {
namespace {

constexpr int Rgba = 4;
constexpr int Rgb = 3;
constexpr int JpegQuality = 92;

// The callback for stb: `bytes` is the vector that EncodePng passes as context, and each chunk
// goes on its end.
void Append(void* bytes, void* data, int size) {
    const auto* begin = static_cast<const std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(bytes)->insert(
        static_cast<std::vector<std::uint8_t>*>(bytes)->end(), begin, begin + size);
}

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    std::vector<std::uint8_t> bytes;
    if (!stbi_write_png_to_func(Append, &bytes, picture.width, picture.height, Rgba,
                                picture.rgba.data(), picture.width * Rgba))
        bytes.clear();
    return bytes;
}

/// JPEG has no alpha, so what is clear shows white, as on a page.
std::vector<std::uint8_t> OverWhite(const Picture& picture) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.rgba.size() / Rgba * Rgb);
    for (std::size_t i = 0; i < picture.rgba.size(); i += Rgba) {
        const int alpha = picture.rgba[i + 3];
        // Adding 127 rounds to the nearest value. Black at alpha 128 gives (0 + 32385 + 127) / 255
        // = 127; alpha 0 gives 255 and alpha 255 keeps the colour.
        for (std::size_t c = 0; c < Rgb; ++c)
            rgb.push_back(static_cast<std::uint8_t>(
                (picture.rgba[i + c] * alpha + 255 * (255 - alpha) + 127) / 255));
    }
    return rgb;
}

struct JpegFailure {
    // Must stay the first member, since Fail casts a pointer to it back to the whole struct.
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

// libjpeg does not expect error_exit to return, and its default ends the process.
[[noreturn]] void Fail(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<JpegFailure*>(codec->err)->back, 1);  // NOLINT
}

/// Returns false when the encoder gives up. Nothing here has a destructor to skip.
bool CompressJpeg(const std::uint8_t* rgb, int width, int height, unsigned char** out,
                  unsigned long* size) {
    // Zeroed, so that destroying it is harmless even if creation itself fails.
    jpeg_compress_struct codec{};
    JpegFailure failure;
    codec.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = Fail;
    // Set before the first call that can fail. It returns 0 now and 1 when Fail jumps back.
    if (setjmp(failure.back)) {  // NOLINT
        jpeg_destroy_compress(&codec);
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, out, size);
    codec.image_width = static_cast<JDIMENSION>(width);
    codec.image_height = static_cast<JDIMENSION>(height);
    // The input's format must be known before jpeg_set_defaults, which derives its settings from
    // the colour space.
    codec.input_components = Rgb;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, JpegQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    // jpeg_write_scanlines advances next_scanline. At a width of 100, row 2 starts at byte 600.
    while (codec.next_scanline < codec.image_height) {
        auto* row = const_cast<JSAMPROW>(rgb + std::size_t{codec.next_scanline} *
                                                   static_cast<std::size_t>(width) * Rgb);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return true;
}

std::vector<std::uint8_t> EncodeJpeg(const Picture& picture) {
    const std::vector<std::uint8_t> rgb = OverWhite(picture);
    // Null and zero make jpeg_mem_dest allocate a buffer of its own, which the caller must free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool encoded = CompressJpeg(rgb.data(), picture.width, picture.height, &out, &size);
    std::vector<std::uint8_t> bytes;
    if (encoded && out) bytes.assign(out, out + size);
    std::free(out);  // NOLINT: the encoder's buffer comes from malloc
    return bytes;
}

}  // namespace

void Picture::Save(const std::filesystem::path& file) const {
    // The signs are tested first, because a negative size would turn huge in the casts. A picture
    // of 2 by 3 needs 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Rgba)
        throw std::runtime_error{fmt::format("A picture of {} by {} pixels cannot hold {} bytes",
                                             width, height, rgba.size())};
    // The comparison is exact and minds case; any other extension gets PNG.
    const std::vector<std::uint8_t> bytes =
        file.extension() == ".jpg" ? EncodeJpeg(*this) : EncodePng(*this);
    if (bytes.empty()) throw std::runtime_error{"Cannot encode " + file.string()};
    std::ofstream stream{file, std::ios::binary | std::ios::trunc};
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the one test after it covers opening, writing and
    // flushing.
    stream.close();
    if (!stream) throw std::runtime_error{"Cannot write " + file.string()};
}

}  // namespace Modeller
