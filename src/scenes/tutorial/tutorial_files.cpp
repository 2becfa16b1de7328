/*
 * Turns fixed lists of names into asset addresses and gathers the clips and picture sequences
 * behind them into a `TutorialFiles`. Both tutorials go through `Read`, which is given a way to
 * get one asset: the gallery's takes it from a store and turns exceptions into null, the scene's
 * asks `LoadAsset`. The scene's files can also be requested ahead, at addresses made by the same
 * two functions, so that the later load finds the same entries.
 */
#include "scenes/tutorial/tutorial_files.h"

#include <fmt/core.h>

#include "engine/assets/catalogue.h"
#include "engine/system/log.h"
#include "engine/ui/sprite.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Each sequence in its hands and its controllers variant, and how many pictures each has.
struct Sequence {
    // Serves both as the key in `videos` and as the start of the picture's file name.
    std::string_view name;
    // Pictures are asked for from 1 up to this number; a file numbered higher is not looked for.
    int pictures;
};

// Each name is both a file name and the key that `Clip` is asked for, so a change here has to be
// made where the clip is looked up too.
constexpr std::array GalleryClips{
    "greeting",       "controls_hands",       "controls_controllers",
    "teleport_hands", "teleport_controllers", "teleport_success",
    "teleport_fail",  "menu_hands",           "menu_controllers",
    "tables",         "table_flags_hands",    "table_flags_controllers"};
constexpr std::array GallerySequences{Sequence{"teleport_hands", 3},
                                      Sequence{"teleport_controllers", 3},
                                      Sequence{"menu_hands", 2}, Sequence{"menu_controllers", 2}};

constexpr std::array SceneClips{"scene_menu_hands", "scene_menu_controllers", "scene_flags_hands",
                                "scene_flags_controllers"};
constexpr std::array SceneSequences{
    Sequence{"scene_menu_hands", 2}, Sequence{"scene_menu_controllers", 2},
    Sequence{"scene_flags_hands", 2}, Sequence{"scene_flags_controllers", 2}};

/// A picture shows this long before the next.
constexpr float FrameTime = 1.2f;

std::string ClipAddress(const std::string& locale, std::string_view name) {
    return fmt::format("Assets/Game/Audio/{}/tutorial/{}.mp3", locale, name);
}

// The second picture of "menu_hands" is at "pictures/tutorial/menu_hands_2.png". No locale goes
// in, so all languages share the pictures.
std::string PictureAddress(const Sequence& sequence, int picture) {
    return fmt::format("pictures/tutorial/{}_{}.png", sequence.name, picture);
}

/// `get` reads an asset of a type by address, or gives null.
template <typename Get>
TutorialFiles Read(const std::string& locale, std::span<const char* const> clips,
                   std::span<const Sequence> sequences, const Get& get) {
    TutorialFiles files;
    for (const char* name : clips) {
        // The null pointer only carries the asset's type to `get`, which deduces `T` from it. A
        // clip that could not be read is stored as null, which `Clip` gives back just as it does
        // for an unknown name.
        files.clips.emplace(name, get(static_cast<AudioClip*>(nullptr), ClipAddress(locale, name)));
    }
    for (const Sequence& sequence : sequences) {
        auto video = std::make_shared<Robot::RobotVideo>();
        video->frameTime = FrameTime;
        for (int picture = 1; picture <= sequence.pictures; ++picture) {
            // A missing picture is skipped and the later ones move up, so a sequence may be
            // shorter than planned. With none read, the video is still there but has no frames.
            if (auto sprite =
                    get(static_cast<Sprite*>(nullptr), PictureAddress(sequence, picture))) {
                video->frameSprites.push_back(std::move(sprite));
            }
        }
        files.videos.emplace(sequence.name, std::move(video));
    }
    return files;
}

}  // namespace

std::shared_ptr<AudioClip> TutorialFiles::Clip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

Robot::RobotVideoPtr TutorialFiles::Video(std::string_view name) const {
    const auto found = videos.find(name);
    return found == videos.end() ? nullptr : found->second;
}

TutorialFiles ReadGalleryTutorialFiles(AssetStore& store, const std::string& locale) {
    // A tour without one of its clips or pictures is better than a gallery that fails to open.
    return Read(locale, GalleryClips, GallerySequences,
                [&store]<typename T>(T*, const std::string& address) -> std::shared_ptr<T> {
                    try {
                        // The lambda names its return type because this branch gives a pointer and
                        // the other a bare `nullptr`, from which no common type could be deduced.
                        return store.Get<T>(address);
                    } catch (const std::exception& error) {
                        Log::Warning("GalleryRoom: the robot's tour goes without {}: {}", address,
                                     error.what());
                        return nullptr;
                    }
                });
}

std::vector<LoadHandle> StartReadingSceneTutorialFiles(const std::string& locale) {
    auto& catalogue = Use<Catalogue>();
    // One handle for each file: 4 clips and 4 sequences of 2 pictures, 12 in all. The caller has
    // to hold on to them.
    std::vector<LoadHandle> reading;
    for (const char* name : SceneClips) {
        reading.push_back(catalogue.Load<AudioClip>(ClipAddress(locale, name)));
    }
    for (const Sequence& sequence : SceneSequences) {
        for (int picture = 1; picture <= sequence.pictures; ++picture) {
            reading.push_back(catalogue.Load<Sprite>(PictureAddress(sequence, picture)));
        }
    }
    return reading;
}

TutorialFiles LoadSceneTutorialFiles(const std::string& locale) {
    return Read(locale, SceneClips, SceneSequences,
                []<typename T>(T*, const std::string& address) { return LoadAsset<T>(address); });
}

}  // namespace Scenes
