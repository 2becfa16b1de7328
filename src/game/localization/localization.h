#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game {

/// The settings of one locale.
class Localization final : public Engine::Component {
public:
    std::string locale;
    std::string gallerySceneName;  ///< Empty means the usual gallery room.
    float robotVolume = 1;
    bool localizedVieoTutorials = false;  ///< False plays the English videos.

    // How this locale's edition is described; nothing reads these at run time.
    std::string companyName;
    std::string productName;
    std::string package;
    std::string version;
    int bundleVersionCode = 0;
    std::string keystoreName;

    const std::string& Locale() const { return locale; }
    const std::string& GallerySceneName() const { return gallerySceneName; }
    float RobotVolume() const { return robotVolume; }
    bool LocalizedVieoTutorials() const { return localizedVieoTutorials; }
    const std::string& CompanyName() const { return companyName; }
    const std::string& ProductName() const { return productName; }
    const std::string& Package() const { return package; }
    const std::string& Version() const { return version; }
    int BundleVersionCode() const { return bundleVersionCode; }
    const std::string& KeystoreName() const { return keystoreName; }
};

}  // namespace Game
