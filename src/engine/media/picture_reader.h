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

    /// Decodes the frame that shows at that time. False when it is the same one as before.
    bool MoveTo(double seconds);

    /// Writes that frame as tightly packed RGBA of the track's size, bottom row first.
    void CopyTo(std::span<std::uint8_t> target) const;

private:
    bool Convert(const AVFrame& frame);

    std::shared_ptr<const MediaFile> file;
    std::unique_ptr<Codec::Decoder> decoder;
    SwsContext* converter = nullptr;
    int stride = 0;
    std::vector<std::uint8_t> pixels;  ///< Top row first.
    std::int64_t shownFrom = 0;  ///< The decoded frame's span, in the stream's own time units.
    std::int64_t shownUntil = 0;
};

}  // namespace Engine
