#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/load_handle.h"
#include "engine/audio/audio_clip.h"
#include "game/tutorial/robot_video.h"

namespace Scenes {

/// The robot's tutorial clips of one locale, by name, and the picture sequences, by name. A clip
/// is at "Assets/Game/Audio/LOCALE/tutorial/NAME.mp3", and picture `i` of a sequence, from 1, at
/// "pictures/tutorial/NAME_i.png".
struct TutorialFiles {
    std::map<std::string, std::shared_ptr<Engine::AudioClip>, std::less<>> clips;
    std::map<std::string, Robot::RobotVideoPtr, std::less<>> videos;

    /// Null for a name that was not read.
    std::shared_ptr<Engine::AudioClip> Clip(std::string_view name) const;
    Robot::RobotVideoPtr Video(std::string_view name) const;
};

/// The clips and sequences that the gallery's tour uses, read on a worker. A file that cannot be
/// read is left out with a warning.
TutorialFiles ReadGalleryTutorialFiles(Engine::AssetStore& store, const std::string& locale);

/// The same for the scene tutorial, from the catalogue on the main thread, which logs a file that
/// cannot be read. Once `StartReadingSceneTutorialFiles` has read them, this only collects them.
TutorialFiles LoadSceneTutorialFiles(const std::string& locale);

/// Has the workers read the scene tutorial's files. The catalogue keeps them while the handles
/// hold them.
std::vector<Engine::LoadHandle> StartReadingSceneTutorialFiles(const std::string& locale);

}  // namespace Scenes
