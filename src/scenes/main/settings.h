#pragma once

#include <string>
#include <vector>

namespace Scenes {

struct LocaleSettings {
    std::string locale;
    std::string gallerySceneName;
    float robotVolume = 1;
    bool localizedVideos = false;
};

/// What content/settings.yaml sets.
struct Settings {
    std::string productSite = "https://example.org/orvanta";
    std::string makerSite = "https://example.org/tavrix";
    int headsetType = 0;
    int httpPort = 8080;
    std::vector<LocaleSettings> locales;

    /// Reads the cooked copy. Throws if that is missing or malformed.
    static Settings Load();
};

}  // namespace Scenes
