/*
 * Streams a track to an OpenAL source through a ring of buffers. retired, played and queued count
 * samples from the track's start: finished chunks move retired on, new ones move queued on, and
 * the source's offset gives played. Without a source or a connected device, Advance adds game time
 * to played, so the voice still ends.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

namespace Engine {

Voice::Voice(std::shared_ptr<const MediaFile> file, const SoundTrack& track, double fromSeconds,
             std::shared_ptr<SoundDevice> device)
    : reader(std::move(file), track),
      device(std::move(device)),
      played(std::floor(std::clamp(fromSeconds, 0.0, track.seconds) * track.sampleRate)),
      retired(std::size_t(played)),
      queued(retired) {
    if (!this->device) return;
    alGenSources(1, &source);
    if (source) alGenBuffers(BuffersPerSecond, buffers.data());
}

Voice::~Voice() {
    if (!source) return;
    // The source goes first, as OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &source);
    alDeleteBuffers(BuffersPerSecond, buffers.data());
}

void Voice::Advance(float seconds, const VoicePlace& place) {
    if (source && device->Connected()) {
        Place(place);
        Stream();
    } else {
        played += double(seconds) * reader.SampleRate();
    }
}

void Voice::AddRecentSamples(std::span<float> output, float gain) {
    constexpr float FullScale = 32768;
    // Time counted without a device can carry played past the end.
    const std::size_t end = std::min(std::size_t(played), reader.SampleCount());
    const std::size_t count = std::min(output.size(), end);
    const std::span<const std::int16_t> recent = reader.Read(end - count, count);
    const std::span<float> newest = output.last(count);
    for (std::size_t i = 0; i < count; ++i) newest[i] += recent[i] * (gain / FullScale);
}

void Voice::Place(const VoicePlace& place) {
    const Vec3 position = SoundDevice::ToDeviceSpace(place.position.value_or(Vec3{0}));
    alSourcef(source, AL_GAIN, place.volume);
    alSourcei(source, AL_SOURCE_RELATIVE, !place.position);
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, place.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, place.maxDistance);
}

void Voice::Stream() {
    const auto query = [this](ALenum property) {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    };
    const std::size_t chunk = std::max(1, reader.SampleRate() / BuffersPerSecond);

    // Asked first: a source that runs dry after this is restarted on the next frame, when its
    // finished buffers are gone and cannot be heard twice.
    const bool playing = query(AL_SOURCE_STATE) == AL_PLAYING;
    for (int done = query(AL_BUFFERS_PROCESSED); done > 0; --done) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // The last chunk may be short: with 5512 a chunk and 6000 queued from 0, two finished
        // buffers give 6000, not 11024.
        retired = std::min(retired + chunk, queued);
    }
    // The offset counts from the first buffer still queued, so it is read after the loop above. A
    // stopped source gives 0, and max keeps time from running back.
    played = std::max(played, double(retired) + query(AL_SAMPLE_OFFSET));

    for (int free = BuffersPerSecond - query(AL_BUFFERS_QUEUED); free > 0; --free) {
        const std::span<const std::int16_t> samples = reader.Read(queued, chunk);
        if (samples.empty()) break;
        // Buffers finish in the order queued, so the next in the ring is a free one.
        const ALuint buffer = buffers[nextBuffer++ % buffers.size()];
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), ALsizei(samples.size_bytes()),
                     reader.SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
        queued += samples.size();
    }
    // Covers the first start and a source that ran dry. At the track's end retired has reached
    // queued, and it stays stopped.
    if (!playing && queued > retired) alSourcePlay(source);
}

}  // namespace Engine
