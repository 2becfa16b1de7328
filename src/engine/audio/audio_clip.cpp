/*
 * Reads a media file, throws if it has no sound track, and makes a clip of the first one.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& path) {
    std::shared_ptr<const MediaFile> file = MediaFile::Read(path);
    if (file->sounds.empty()) throw std::runtime_error("it holds no sound");
    return std::make_shared<AudioClip>(std::move(file), 0);
}

}  // namespace Engine
