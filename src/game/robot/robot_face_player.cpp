/*
 * Prepares a video, plays it once it is ready and tells the face through `RobotSignals` when to
 * show it and when to return. `PlayStreamingAssetVideo` only asks for preparation; `OnPrepared`
 * and `OnEnded`, subscribed in `Awake`, do the rest.
 */
#include "game/robot/robot_face_player.h"

#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/video/video_player.h"
#include "game/robot/robot_signals.h"

namespace Robot {

void RobotFacePlayer::PlayStreamingAssetVideo(const std::string& videoName, bool loop) {
    this->loop = loop;
    if (!videoPlayer) return;
    videoPlayer->SetAddress("streaming/" + videoName);
    videoPlayer->Prepare();
}

void RobotFacePlayer::Stop() {
    if (videoPlayer) videoPlayer->Stop();
}

void RobotFacePlayer::Awake() {
    videoPlayer = GetObject().GetComponent<Engine::VideoPlayer>();
    if (!videoPlayer) {
        Engine::Log::Warning("RobotFacePlayer on '{}' has no VideoPlayer on its object",
                             GetObject().Path());
        return;
    }
    videoPlayer->prepareCompleted.Subscribe(this, &RobotFacePlayer::OnPrepared);
    videoPlayer->loopPointReached.Subscribe(this, &RobotFacePlayer::OnEnded);
}

void RobotFacePlayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RobotFacePlayer::OnPrepared() {
    videoPlayer->Play();
    // `RobotFace` swaps to the video material on this signal, so it keeps its old face while the
    // video loads.
    RobotSignals::InvokeSignal(RobotFacePlayerFramesReady);
}

void RobotFacePlayer::OnEnded() {
    // A looping video restarts here without reporting completion, so the face is not reset between
    // rounds.
    if (loop) return videoPlayer->Play();
    Stop();
    RobotSignals::InvokeSignal(RobotFacePlayerPlayebackCompleted);
}

}  // namespace Robot
