#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/load_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/video/video_clip.h"

namespace Game {

/// Loads the tutorial videos of the run's locale from the catalogue, one at a time, and keeps
/// every clip that loaded for the rest of the run. It lives in "Main".
class VideoLoader final : public Engine::Component {
public:
    enum class VideoType { TutorialHands = 0, TutorialControllers = 1 };
    /// Takes the clip, or null when it could not be loaded.
    using VideoLoadedCallback = std::function<void(std::shared_ptr<Engine::VideoClip>)>;

    /// The live loader, or the first active one in the loaded scenes; or null.
    static VideoLoader* Instance();

    /// "video_" + the video locale + "_tutorial_" + "hands" or "controllers".
    static std::string LabelOf(const std::string& videoLocale, VideoType videoType);

    /// Calls `callback` once with the clip: before it returns for a clip loaded earlier, else on
    /// a later frame. While another load runs the request is dropped and `callback` is never
    /// called. Make a callback that must not outlive its object with `Engine::Bind`.
    void LoadVideo(VideoType videoType, VideoLoadedCallback callback);
    bool Loading() const { return runningLoad.Running(); }

private:
    Engine::Routine LoadRoutine(std::string label);

    Engine::RoutineHandle runningLoad;
    VideoLoadedCallback activeCallback;
    std::map<std::string, Engine::AssetHandle<Engine::VideoClip>> videos;
};

}  // namespace Game
