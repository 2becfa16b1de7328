/*
 * Animates the panel each frame: Update eases its scale and steps through the pictures, and
 * LateUpdate places it over the robot. Close only begins the shrink; AnimateScale drops the video
 * and switches the content off when the shrink is over. The opened flag therefore tells where the
 * panel is heading, not what is visible.
 */
#include "game/tutorial/robot_video_player.h"

#include "engine/math/rotation.h"
#include "engine/scene/object.h"
#include "engine/system/time.h"
#include "game/player/player.h"
#include "game/robot/robot_character.h"

namespace Robot {

using namespace Engine;

void RobotVideoPlayer::PlayVideo(RobotVideoPtr robotVideo) {
    Open();
    videoTimer = 0;
    currentVideoFrameIndex = 0;
    currentVideo = std::move(robotVideo);
    // Reads the index and the video, so both are set before it.
    ShowPicture();
}

void RobotVideoPlayer::Open() {
    if (opened || !content) return;
    opened = true;
    content->SetActive(true);
    // A panel reopened while it still shrinks grows from 0 again, not from its present size.
    content->SetLocalScale(0);
    scaleEasing.Start(content->LocalScale().x, 1, ScaleTime, Glidework::EasingType::OutCubic);
}

void RobotVideoPlayer::Close() {
    if (!opened || !content) return;
    opened = false;
    // Starts from the present scale, so a panel closed while still growing shrinks without a jump.
    scaleEasing.Start(content->LocalScale().x, 0, ScaleTime, Glidework::EasingType::OutCubic);
}

void RobotVideoPlayer::Awake() {
    instance = this;
    opened = false;
    if (content) content->SetActive(false);
}

void RobotVideoPlayer::OnDestroy() {
    // A panel of a scene that is ending must not take the name from the one that replaced it.
    if (instance == this) instance = nullptr;
}

void RobotVideoPlayer::Update() {
    AnimateScale();
    StepPictures();
}

void RobotVideoPlayer::AnimateScale() {
    if (!scaleEasing.Running() || !content) return;
    const float scale = scaleEasing.Update();
    content->SetLocalScale(scale);
    // Growth also ends the easing, but at 1, so the small scale is what marks a finished shrink.
    if (scale < ClosedBelow && !scaleEasing.Running()) {
        currentVideo = nullptr;
        if (videoImage) videoImage->SetSprite(nullptr);
        content->SetActive(false);
    }
}

void RobotVideoPlayer::StepPictures() {
    // One picture stays, and a sequence without any has nothing to step through.
    if (!currentVideo || currentVideo->FrameSprites().size() < 2) return;
    videoTimer += Time::Delta();
    if (videoTimer < currentVideo->FrameTime()) return;
    // The overshoot is dropped, so a long frame turns one picture at most.
    videoTimer = 0;
    // Wraps to the first picture: with three of them, index 2 gives (2 + 1) % 3 = 0.
    currentVideoFrameIndex =
        (currentVideoFrameIndex + 1) % static_cast<int>(currentVideo->FrameSprites().size());
    ShowPicture();
}

void RobotVideoPlayer::ShowPicture() {
    if (!videoImage) return;
    const bool shown = currentVideo && currentVideoFrameIndex >= 0 &&
                       currentVideoFrameIndex < std::ssize(currentVideo->FrameSprites());
    // Without a picture of its own a sequence shows none, rather than the last one's.
    videoImage->SetSprite(shown ? currentVideo->FrameSprites()[currentVideoFrameIndex] : nullptr);
}

void RobotVideoPlayer::LateUpdate() { FaceThePlayer(); }

void RobotVideoPlayer::FaceThePlayer() {
    const RobotCharacter* robot = RobotCharacter::Instance();
    const Game::Player* player = Game::Player::Instance();
    if (!robot || !player) return;
    Object& panel = GetObject();
    panel.SetPosition(robot->GetObject().Position() + Axis::Up * HeightAboveRobot);
    const Vec3 toHead =
        Normalized(Horizontal(player->HeadReference().Position() - panel.Position()));
    // With the head straight above or below there is no horizontal direction, and the panel keeps
    // its last rotation.
    if (toHead != Vec3{0}) panel.SetRotation(LookRotation(toHead));
}

}  // namespace Robot
