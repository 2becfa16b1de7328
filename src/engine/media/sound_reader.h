#pragma once

#include <span>

#include "engine/media/media_file.h"

struct AVFrame;
struct SwrContext;

namespace Engine {

namespace Codec {
class Decoder;
}

/// Decodes one sound track to a single channel, as far as it has been asked for.
class SoundReader {
public:
    SoundReader(std::shared_ptr<const MediaFile> file, const SoundTrack& track);
    ~SoundReader();

    int SampleRate() const { return sampleRate; }
    std::size_t SampleCount() const { return sampleCount; }

    /// `count` samples from `first`, or fewer at the track's end. What is damaged reads as silence.
    std::span<const std::int16_t> Read(std::size_t first, std::size_t count);

private:
    void Append(const AVFrame& frame);

    std::shared_ptr<const MediaFile> file;
    std::unique_ptr<Codec::Decoder> decoder;
    SwrContext* converter = nullptr;
    int sampleRate;
    std::size_t sampleCount;
    std::vector<std::int16_t> samples;
};

}  // namespace Engine
