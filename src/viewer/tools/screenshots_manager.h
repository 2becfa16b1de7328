#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/events/event_bus.h"

namespace Viewer {

/// An authoring tool: it loads each viewer scene of `scenes` in turn and saves a picture of it, as
/// its scene camera sees it, to "screenshots" in the user's desktop folder, as the scene's id +
/// ".jpg". It outlives the scenes it loads, and walks its list once, from its first frame on.
/// A scene that fails to load, or has no scene camera, gets no file and an error line.
class ScreenshotsManager final : public Engine::Component {
public:
    static constexpr float WaitBeforeLoad = 0.5f;
    static constexpr float WaitAfterLoad = 1;
    static constexpr int JpegQuality = 95;
    /// As many as the driver offers, if that is fewer.
    static constexpr int Samples = 8;
    static constexpr const char* FolderName = "screenshots";

    int width = 1280;
    int height = 720;
    int currentSceneIndex = 0;  ///< The next of `scenes`.
    std::vector<std::string> scenes;

    ScreenshotsManager();

    /// Once the whole list has had its turn.
    bool Finished() const { return finished; }
    /// The scenes of the list that have no picture from this run.
    int Missed() const { return missed; }

private:
    void Awake() override;
    void Start() override;
    Engine::Routine TakeScreenshots();
    bool TakeScreenshot(const std::string& sceneId);
    void OnSceneEvent(std::string_view eventId, const Game::EventData& data);

    std::string loadedScene;  ///< The last scene announced as loaded since a request.
    bool finished = false;
    int missed = 0;
};

}  // namespace Viewer
