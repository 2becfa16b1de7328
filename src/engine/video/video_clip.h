#pragma once

#include "engine/assets/asset.h"
#include "engine/media/media_file.h"

namespace Engine {

/// An mp4 video. It stays compressed in memory.
class VideoClip final : public Asset {
public:
    explicit VideoClip(std::shared_ptr<const MediaFile> file) : file(std::move(file)) {}

    static std::shared_ptr<VideoClip> Decode(const std::filesystem::path& path);
    /// A bare label stands for "videos/LABEL.mp4"; an address with a folder is the path itself.
    static std::string PathOf(const std::string& address);

    /// Seconds.
    double Length() const { return file->picture.seconds; }

    int AudioTrackCount() const { return static_cast<int>(file->sounds.size()); }
    const std::string& AudioLanguage(int track) const { return file->sounds.at(track).language; }

    const std::shared_ptr<const MediaFile> file;
};

}  // namespace Engine
