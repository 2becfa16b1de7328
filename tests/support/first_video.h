#pragma once

#include <filesystem>
#include <string>

#include "game/tutorial/gallery_room_tutorial_activator.h"
#include "support/temporary_folder.h"

namespace Testing {

/// Script lines for a visit that starts in the gallery with an empty data folder: they wait for
/// the first visit's video tutorial to open and skip it with the right controller's ray, as a
/// visitor would, whatever the locale.
inline constexpr const char* SkipTheFirstVideo =
    "until \"InGameMenuOpenedEvent\" 10\n"
    "aim right \"SceneMenu/Content/Close Tutorial Button\"\n"
    "wait 0.1\n"
    "press right trigger\n"
    "wait 0.1\n"
    "release right trigger\n"
    "until \"InGameMenuClosedEvent\" 1\n";

/// A data folder below `folder` that has seen the first video tutorial, as a returning visitor's
/// has: the tutorial comes later, and a teleport or a menu before it calls it off.
inline std::filesystem::path SeenTheFirstVideo(const TemporaryFolder& folder) {
    const std::string key = Game::GalleryRoomTutorialActivator::FirstTutorialPlayedKey;
    folder.Write("seen/preferences.json", "{\"" + key + "\": 1}");
    return folder.Path() / "seen";
}

}  // namespace Testing
