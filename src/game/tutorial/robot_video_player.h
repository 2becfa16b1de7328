#pragma once

#include "engine/ui/image.h"
#include "game/tutorial/robot_video.h"
#include "glidework/easing/float_easing.h"

namespace Robot {

/// The panel that floats above the robot, turned toward the player's head, and shows a tutorial's
/// pictures. It grows open and shrinks shut, and a closed panel shows nothing.
class RobotVideoPlayer final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> content;  ///< The visible part, scaled and switched on and off.
    Engine::Ref<Engine::Image> videoImage;

    /// The panel of the loaded scenes, or null.
    static RobotVideoPlayer* Instance() { return instance.Get(); }

    /// Opens the panel if it is not open, and shows the sequence from its first picture.
    void PlayVideo(RobotVideoPtr robotVideo);
    void Open();
    void Close();

    /// Open or opening.
    bool Opened() const { return opened; }
    const RobotVideo* CurrentVideo() const { return currentVideo.get(); }
    int CurrentFrameIndex() const { return currentVideoFrameIndex; }

private:
    static constexpr float ScaleTime = 0.3f;
    static constexpr float ClosedBelow = 0.1f;
    static constexpr float HeightAboveRobot = 1.5f;  ///< Metres above its feet.

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void AnimateScale();
    void StepPictures();
    void ShowPicture();
    void FaceThePlayer();

    static inline Engine::Ref<RobotVideoPlayer> instance;

    Glidework::FloatEasing scaleEasing;
    bool opened = false;
    float videoTimer = 0;
    int currentVideoFrameIndex = -1;
    RobotVideoPtr currentVideo;
};

}  // namespace Robot
