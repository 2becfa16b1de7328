/*
 * Keeps one decoded video frame as RGBA and moves it to the time asked for. MoveTo compares that
 * time with the span of the frame it holds, then stays, decodes onward or seeks first; Convert
 * writes the chosen frame into `pixels`, and CopyTo hands it out flipped.
 */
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
/// The converter works in blocks, and drops a row's last pixels unless a whole block fits.
constexpr int RowAlignment = 64;

}  // namespace

PictureReader::PictureReader(std::shared_ptr<const MediaFile> file)
    : file(std::move(file)),
      decoder(std::make_unique<Codec::Decoder>(this->file->bytes, this->file->picture.stream)) {
    // A bare `file` here would be the parameter, which has already been moved from.
    const PictureTrack& track = this->file->picture;
    // A width of 100 needs 400 bytes a row and gets 448.
    stride = FFALIGN(track.width * BytesPerPixel, RowAlignment);
    pixels.resize(std::size_t(stride) * track.height);
}

PictureReader::~PictureReader() { sws_freeContext(converter); }

void PictureReader::CopyTo(std::span<std::uint8_t> target) const {
    const int rowBytes = file->picture.width * BytesPerPixel;
    auto next = target.begin();
    // Going from the last row up flips the picture, and copying `rowBytes` leaves out the padding.
    // The target needs room for width * height * 4 bytes.
    for (int row = file->picture.height - 1; row >= 0; --row) {
        next = std::copy_n(pixels.begin() + std::ptrdiff_t(row) * stride, rowBytes, next);
    }
}

bool PictureReader::MoveTo(double seconds) {
    const PictureTrack& track = file->picture;
    AVStream& stream = decoder->Stream();
    const double unit = av_q2d(stream.time_base);
    // Half a frame before the end, so later times show the last frame: 9.98 for 10 s at 25 frames
    // a second.
    const double lastFrame = track.seconds - 0.5 / track.frameRate;
    const auto wanted = std::int64_t(std::clamp(seconds, 0.0, lastFrame) / unit);
    // Both ends start at 0, an empty span, so the first call goes on to decode.
    if (wanted >= shownFrom && wanted < shownUntil) return false;

    const AVIndexEntry* key =
        avformat_index_get_entry_from_timestamp(&stream, wanted, AVSEEK_FLAG_BACKWARD);
    // Seeking pays when going back, or when a key frame lies between here and the goal. Shown
    // until 100 and wanting 500, a key frame at 400 is worth the jump; one at 80 would repeat
    // work.
    if (wanted < shownFrom || (key && key->timestamp > shownUntil)) decoder->Seek(wanted);

    const std::int64_t usualLength = std::llround(1 / (track.frameRate * unit));
    while (const AVFrame* frame = decoder->NextFrame()) {
        // When the frame starts after `wanted`, the gap counts as part of it; otherwise asking for
        // the same time again would seek back.
        shownFrom = std::min(frame->best_effort_timestamp, wanted);
        shownUntil = frame->best_effort_timestamp +
                     (frame->pkt_duration > 0 ? frame->pkt_duration : usualLength);
        if (wanted < shownUntil) return Convert(*frame);
    }
    return false;
}

bool PictureReader::Convert(const AVFrame& frame) {
    const PictureTrack& track = file->picture;
    // Reuses the converter while sizes and format stay the same and replaces it when they change.
    // Frames of another size are scaled to the track's.
    converter = sws_getCachedContext(converter, frame.width, frame.height,
                                     AVPixelFormat(frame.format), track.width, track.height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) return false;
    // Contrast and saturation are 16.16 fixed point, so this is 1.0.
    constexpr int Unchanged = 1 << 16;
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(converter, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                             Unchanged, Unchanged);

    // RGBA is packed into one plane; the other three stay null.
    std::uint8_t* const planes[4] = {pixels.data()};
    const int strides[4] = {stride};
    sws_scale(converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return true;
}

}  // namespace Engine
