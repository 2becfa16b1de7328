#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct SoundTrack {
    int stream = 0;
    int sampleRate = 0;
    double seconds = 0;
    std::string language;  ///< As the file gives it, such as "eng"; empty when it does not.
};

struct PictureTrack {
    int stream = -1;  ///< Negative in a file without pictures.
    int width = 0;
    int height = 0;
    double seconds = 0;
    double frameRate = 0;
};

/// An mp3 or mp4 file, held compressed in memory and decoded only while it plays. It never
/// changes, so any thread may read it.
struct MediaFile {
    /// Reads the file and checks that every track is whole and starts to decode. Throws if not.
    static std::shared_ptr<const MediaFile> Read(const std::filesystem::path& path);

    std::filesystem::path path;
    std::vector<std::uint8_t> bytes;
    std::vector<SoundTrack> sounds;
    PictureTrack picture;
};

}  // namespace Engine
