/*
 * Decodes PNG and JPEG bytes into pixels whose bottom row comes first, and encodes such pixels
 * again. Decoding looks at the header's size before it unpacks anything, then flips the rows.
 * Writing flips them back, drops alpha and streams the encoder's output into a file, whose state
 * is tested once it is closed.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/system/files.h"

namespace Engine {
namespace {

constexpr int LongestSide = 16384;
/// So that a damaged or hostile header cannot make us take gigabytes: 8192 by 4096.
constexpr long MostPixels = 1L << 25;
constexpr int Rgb = 3;
constexpr int Rgba = 4;

// The decoder fills the missing end of a JPEG with grey and reports success.
bool IsCutJpeg(std::span<const std::uint8_t> bytes) {
    // Scan data never holds a bare end marker, so one after the last start of scan closes the
    // picture itself. Searching from the front could find that of an embedded thumbnail. Without
    // any scan, `rfind` gives `npos` and the picture counts as cut. A PNG fails the first test.
    const std::string_view data{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    return data.starts_with("\xFF\xD8") &&
           data.find("\xFF\xD9", data.rfind("\xFF\xDA")) == std::string_view::npos;
}

std::vector<std::uint8_t> TopDownRgb(const Picture& picture) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(picture.pixels.size() * Rgb);
    for (int y = picture.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Color32 pixel = picture.At(x, y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return bytes;
}

// The encoder's callback returns nothing, so a failed write is remembered only in the stream's
// state.
void WriteToStream(void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
}

void Finish(std::ofstream& stream, bool encoded, const std::filesystem::path& file) {
    // Closing flushes the last bytes, which can fail as well, so it comes before the test. A file
    // that never opened is caught here too.
    stream.close();
    if (!encoded || !stream)
        throw std::runtime_error{fmt::format("Cannot write {}", file.string())};
}

}  // namespace

Picture DecodePicture(std::span<const std::uint8_t> bytes) {
    const int length = static_cast<int>(bytes.size());
    Picture picture;
    PixelSize& size = picture.size;
    if (bytes.empty() || !stbi_info_from_memory(bytes.data(), length, &size.x, &size.y, nullptr))
        throw std::runtime_error{"not a PNG or JPEG picture"};
    // The sides are tested first, which keeps the product within 2^28 and so within a 32-bit
    // `long`. 16384 x 2048 just passes, 8192 x 4097 does not.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide ||
        long{size.x} * size.y > MostPixels)
        throw std::runtime_error{fmt::format("a picture of {} x {} pixels", size.x, size.y)};

    // Asks for four channels whatever the file has, to match the bytes of `Color32`. The pointer
    // frees them on the throw below as well.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load_from_memory(bytes.data(), length, &size.x, &size.y, nullptr, Rgba),
        stbi_image_free};
    if (!decoded || IsCutJpeg(bytes)) throw std::runtime_error{"a damaged or incomplete picture"};

    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    picture.pixels.resize(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        // Of three rows, row 0 comes from decoded row 2, and row 2 from decoded row 0.
        std::memcpy(static_cast<void*>(&picture.pixels[y * width]),
                    decoded.get() + (height - 1 - y) * width * Rgba, width * Rgba);
    }
    return picture;
}

Picture ReadPicture(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error{"the file cannot be read"};
    return DecodePicture({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    std::ofstream stream{file, std::ios::binary};
    // The temporary bytes live until the call returns. A stride of 0 means that rows are tightly
    // packed.
    const int encoded = stbi_write_png_to_func(WriteToStream, &stream, picture.size.x,
                                               picture.size.y, Rgb, TopDownRgb(picture).data(), 0);
    Finish(stream, encoded != 0, file);
}

void WriteJpeg(const Picture& picture, const std::filesystem::path& file, int quality) {
    std::ofstream stream{file, std::ios::binary};
    const int encoded =
        stbi_write_jpg_to_func(WriteToStream, &stream, picture.size.x, picture.size.y, Rgb,
                               TopDownRgb(picture).data(), quality);
    Finish(stream, encoded != 0, file);
}

}  // namespace Engine
