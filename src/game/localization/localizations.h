#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/localization/localization.h"

namespace Game {

/// The locale that this build runs in, and the settings of every locale. It lasts the run.
class Localizations final : public Engine::Component {
public:
    static constexpr const char* DefaultGalleryRoom = "gallery_room";

    std::string initialLocale;

    static Localizations* Instance();

    const std::string& InitialLocale() const { return initialLocale; }
    /// Gathered at first use, and never again.
    const std::vector<Engine::Ref<Localization>>& AllLocalizations();
    /// Null if no entry has exactly this locale; the others then give their defaults.
    Localization* GetLocalization(std::string_view locale);
    std::string GetGalleryRoomSceneName(std::string_view locale);
    float GetRobotVolume(std::string_view locale);

private:
    void Awake() override;

    std::optional<std::vector<Engine::Ref<Localization>>> allLocalizations;
};

}  // namespace Game
