#pragma once

#include <array>
#include <optional>

#include "engine/audio/sound_device.h"
#include "engine/media/sound_reader.h"

namespace Engine {

/// How loud a voice is and where it comes from.
struct VoicePlace {
    float volume = 1;
    std::optional<Vec3> position;  ///< None: heard the same from everywhere.
    float minDistance = 1;
    float maxDistance = 1;
};

/// One sound track while it plays. It decodes a little ahead and streams that to the device; with
/// no device it only keeps time.
class Voice {
public:
    Voice(std::shared_ptr<const MediaFile> file, const SoundTrack& track, double fromSeconds,
          std::shared_ptr<SoundDevice> device);
    ~Voice();

    /// Call each frame. The device's own progress counts, or `seconds` when there is no device.
    void Advance(float seconds, const VoicePlace& place);

    double Seconds() const { return played / reader.SampleRate(); }
    bool Finished() const { return played >= double(reader.SampleCount()); }

    /// Adds the samples that were played last, scaled by `gain`, the newest at the end.
    void AddRecentSamples(std::span<float> output, float gain);

private:
    /// A second is queued ahead, so that a slow frame leaves no gap in the sound.
    static constexpr int BuffersPerSecond = 8;

    void Place(const VoicePlace& place);
    void Stream();

    SoundReader reader;
    std::shared_ptr<SoundDevice> device;
    double played;        ///< Samples from the track's start, like the next two.
    std::size_t retired;  ///< Where the device's queue begins.
    std::size_t queued;   ///< Where it ends.
    unsigned source = 0;
    std::array<unsigned, BuffersPerSecond> buffers{};
    std::size_t nextBuffer = 0;
};

}  // namespace Engine
