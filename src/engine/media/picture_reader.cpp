#include "engine/media/picture_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/media/codec.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

constexpr int BytesPerPixel = 4;
/// The vector code that converts a row may write a little past its end.
constexpr std::size_t Overrun = 64;

}  // namespace

PictureReader::PictureReader(std::shared_ptr<const MediaFile> file)
    : file(std::move(file)),
      decoder(std::make_unique<Codec::Decoder>(this->file->bytes, this->file->picture.stream)) {
    const PictureTrack& track = this->file->picture;
    pixels.resize(std::size_t(track.width) * track.height * BytesPerPixel + Overrun);
}

PictureReader::~PictureReader() { sws_freeContext(converter); }

std::span<const std::uint8_t> PictureReader::Pixels() const {
    return std::span(pixels).first(pixels.size() - Overrun);
}

bool PictureReader::MoveTo(double seconds) {
    const PictureTrack& track = file->picture;
    AVStream& stream = decoder->Stream();
    const double unit = av_q2d(stream.time_base);
    const double lastFrame = track.seconds - 0.5 / track.frameRate;
    const auto wanted = std::int64_t(std::clamp(seconds, 0.0, lastFrame) / unit);
    if (wanted >= shownFrom && wanted < shownUntil) return false;

    const AVIndexEntry* key =
        avformat_index_get_entry_from_timestamp(&stream, wanted, AVSEEK_FLAG_BACKWARD);
    if (wanted < shownFrom || (key && key->timestamp > shownUntil)) decoder->Seek(wanted);

    const std::int64_t usualLength = std::llround(1 / (track.frameRate * unit));
    while (const AVFrame* frame = decoder->NextFrame()) {
        shownFrom = std::min(frame->best_effort_timestamp, wanted);
        shownUntil = frame->best_effort_timestamp +
                     (frame->pkt_duration > 0 ? frame->pkt_duration : usualLength);
        if (wanted < shownUntil) return Convert(*frame);
    }
    return false;
}

bool PictureReader::Convert(const AVFrame& frame) {
    const PictureTrack& track = file->picture;
    converter = sws_getCachedContext(converter, frame.width, frame.height,
                                     AVPixelFormat(frame.format), track.width, track.height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) return false;
    constexpr int Unchanged = 1 << 16;
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(converter, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                             Unchanged, Unchanged);

    const int rowBytes = track.width * BytesPerPixel;
    std::uint8_t* const planes[4] = {pixels.data()};
    const int strides[4] = {rowBytes};
    sws_scale(converter, frame.data, frame.linesize, 0, frame.height, planes, strides);

    // Video runs from the top row down, textures from the bottom up.
    std::uint8_t* top = pixels.data();
    std::uint8_t* bottom = top + std::size_t(track.height - 1) * rowBytes;
    for (; top < bottom; top += rowBytes, bottom -= rowBytes) {
        std::swap_ranges(top, top + rowBytes, bottom);
    }
    return true;
}

}  // namespace Engine
