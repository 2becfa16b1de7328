/*
 * Reads a media file into a shared clip, throwing if it has no picture stream, and turns addresses
 * into paths.
 */
#include "engine/video/video_clip.h"

#include <stdexcept>

namespace Engine {

std::shared_ptr<VideoClip> VideoClip::Decode(const std::filesystem::path& path) {
    std::shared_ptr<const MediaFile> file = MediaFile::Read(path);
    if (file->picture.stream < 0) throw std::runtime_error("it holds no pictures");
    return std::make_shared<VideoClip>(std::move(file));
}

std::string VideoClip::PathOf(const std::string& address) {
    // "intro" becomes "videos/intro.mp4", while "films/intro.mp4" is returned as it is.
    return address.find('/') == std::string::npos ? "videos/" + address + ".mp4" : address;
}

}  // namespace Engine
