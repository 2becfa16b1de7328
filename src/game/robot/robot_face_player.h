#pragma once

#include "engine/scene/component.h"

namespace Engine {
class VideoPlayer;
}

namespace Robot {

/// Plays a video on the robot's face, with the video player on its object.
class RobotFacePlayer final : public Engine::Component {
public:
    static constexpr std::string_view RobotFacePlayerFramesReady = "RobotFacePlayer.FramesReady";
    static constexpr std::string_view RobotFacePlayerPlayebackCompleted =
        "RobotFacePlayer.PlayebackCompleted";

    /// Null before its first frame.
    static RobotFacePlayer* Instance() { return instance.Get(); }

    /// `videoName` is a file of the content's "streaming" folder. If it cannot be played, or there
    /// is no video player on this object, the face goes on as it was.
    void PlayStreamingAssetVideo(const std::string& videoName, bool loop);
    void Stop();

private:
    void Awake() override;
    void Start() override { instance = this; }
    void OnDestroy() override;

    void OnPrepared();
    void OnEnded();

    static inline Engine::Ref<RobotFacePlayer> instance;

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    bool loop = false;
};

}  // namespace Robot
