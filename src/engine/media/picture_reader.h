#pragma once

#include <span>

#include "engine/media/media_file.h"

struct AVFrame;
struct SwsContext;

namespace Engine {

namespace Codec {
class Decoder;
}

/// Decodes the pictures of a video, leaping over those that nobody asks for.
class PictureReader {
public:
    /// The file must have a picture track.
    explicit PictureReader(std::shared_ptr<const MediaFile> file);
    ~PictureReader();

    /// Makes `Pixels` the frame that shows at that time. False when they did not change.
    bool MoveTo(double seconds);

    /// RGBA in sRGB, bottom row first, of the track's size.
    std::span<const std::uint8_t> Pixels() const;

private:
    bool Convert(const AVFrame& frame);

    std::shared_ptr<const MediaFile> file;
    std::unique_ptr<Codec::Decoder> decoder;
    SwsContext* converter = nullptr;
    std::vector<std::uint8_t> pixels;
    std::int64_t shownFrom = 0;  ///< The decoded frame's span, in the stream's own time units.
    std::int64_t shownUntil = 0;
};

}  // namespace Engine
