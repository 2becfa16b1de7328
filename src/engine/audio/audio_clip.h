#pragma once

#include "engine/assets/asset.h"
#include "engine/media/media_file.h"

namespace Engine {

/// A sound, played as one channel. It stays compressed in memory, so many can be loaded at once.
class AudioClip final : public Asset {
public:
    AudioClip(std::shared_ptr<const MediaFile> file, std::size_t track)
        : file(std::move(file)), track(this->file->sounds.at(track)) {}

    /// From an mp3 file.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& path);

    /// Seconds.
    float Length() const { return static_cast<float>(track.seconds); }

    const std::shared_ptr<const MediaFile> file;
    const SoundTrack& track;
};

}  // namespace Engine
