/*
 * Decodes a sound track from its start into one growing buffer of 16-bit mono samples and serves
 * reads from it. Read pulls frames until the buffer covers the request, and Append converts each
 * to the track's sample rate, so an index divided by that rate is a time.
 */
#include "engine/media/sound_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/media/codec.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace Engine {

SoundReader::SoundReader(std::shared_ptr<const MediaFile> file, const SoundTrack& track)
    : file(std::move(file)),
      decoder(std::make_unique<Codec::Decoder>(this->file->bytes, track.stream)),
      converter(swr_alloc()),
      sampleRate(track.sampleRate),
      sampleCount(std::llround(track.seconds * track.sampleRate)) {
    // The buffer does not grow past `sampleCount`, so spans returned earlier stay valid while more
    // is decoded.
    samples.reserve(sampleCount);
}

SoundReader::~SoundReader() { swr_free(&converter); }

std::span<const std::int16_t> SoundReader::Read(std::size_t first, std::size_t count) {
    first = std::min(first, sampleCount);
    // Of 1000 samples, 200 from 900 yields 100, and a start of 1200 yields none.
    const std::size_t end = std::min(first + count, sampleCount);
    while (samples.size() < end) {
        if (const AVFrame* frame = decoder->NextFrame()) {
            Append(*frame);
        } else {
            // The frames ran out early; zeros fill the rest, which also ends the loop.
            samples.resize(sampleCount);
        }
    }
    return std::span(samples).subspan(first, end - first);
}

void SoundReader::Append(const AVFrame& frame) {
    const Codec::Owned<AVFrame> mono{av_frame_alloc()};
    av_channel_layout_default(&mono->ch_layout, 1);
    mono->format = AV_SAMPLE_FMT_S16;
    mono->sample_rate = sampleRate;
    if (swr_convert_frame(converter, mono.get(), &frame) < 0) {
        // The track changed its format. Closed, the converter adapts to the next frame.
        swr_close(converter);
        return;
    }
    const auto* converted = reinterpret_cast<const std::int16_t*>(mono->data[0]);
    // Samples beyond the expected length are dropped, which also keeps this subtraction from
    // wrapping.
    const auto count = std::min<std::size_t>(mono->nb_samples, sampleCount - samples.size());
    samples.insert(samples.end(), converted, converted + count);
}

}  // namespace Engine
