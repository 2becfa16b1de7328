/*
 * Draws the robot's face by sliding its own copy of the atlas material to one cell, or by swapping
 * in the video material. Cells set directly, by an animation or by a timeline all go through
 * `ShowCell`, which also takes the display back from a video. `SetFaceIndex` stops a running
 * animation first, so the routine cannot overwrite the chosen cell. No cell shows until
 * `UpdateLevelEnvironmentMaterial`, which `Start` calls, has made the copy.
 */
#include "game/robot/robot_face.h"

#include "engine/render/mesh_renderer.h"
#include "game/robot/face_animation.h"
#include "game/robot/robot_face_player.h"
#include "game/robot/robot_signals.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr int CellsAcross = 8;
// In the order of `FaceGrimace`: `Surprise`, the second, gives cell 18.
constexpr std::array FaceGrimaceToFaceIndex{5, 18, 0, 3, 13, 11};

std::optional<int> CellOf(FaceGrimace grimace) {
    const auto index = static_cast<std::size_t>(grimace);
    if (index >= FaceGrimaceToFaceIndex.size()) return std::nullopt;
    return FaceGrimaceToFaceIndex[index];
}

}  // namespace

void RobotFace::Start() {
    Use<FaceAnimations>();
    UpdateLevelEnvironmentMaterial();
    ShowCell(defaultFaceIndex);
    RobotSignals::Signal().Subscribe(this, &RobotFace::OnSignal);
    initialized = true;
}

void RobotFace::SetFaceGrimace(FaceGrimace faceGrimace) {
    if (const auto cell = CellOf(faceGrimace)) SetFaceIndex(*cell);
}

void RobotFace::SetFaceIndex(int index) {
    StopFaceAnimation();
    ShowCell(index);
}

void RobotFace::ConfigureDetaultFaceGrimace(FaceGrimace faceGrimace) {
    defaultFaceIndex = CellOf(faceGrimace).value_or(defaultFaceIndex);
}

void RobotFace::PlayFaceAnimation(std::string_view animationName, bool loop) {
    const FaceAnimation* animation = Use<FaceAnimations>().Find(animationName);
    if (!animation) return;
    PlayFaceAnimation(animation->frames, animation->framesDuration, loop);
    // Stored after the call, because the overload clears the name through `StopFaceAnimation`.
    // `SetTimelineFaceState` compares it to avoid restarting a running loop.
    if (faceAnimationCoroutine.Running()) playingFaceAnimation = animationName;
}

void RobotFace::PlayFaceAnimation(std::vector<int> frames, std::vector<float> framesDuration,
                                  bool loop) {
    StopFaceAnimation();
    if (frames.size() != framesDuration.size()) return;
    faceAnimationCoroutine =
        StartRoutine(PlayFrames(std::move(frames), std::move(framesDuration), loop));
}

void RobotFace::StopFaceAnimation() {
    playingFaceAnimation.clear();
    if (!faceAnimationCoroutine.Running()) return;
    faceAnimationCoroutine.Stop();
    ShowCell(defaultFaceIndex);
}

// Takes its lists by value, since the routine outlives the call that starts it. Played once, cells
// {4, 7, 9} show 4, then 7, then the default face, and the last duration goes unused. An empty
// list goes straight to the default face.
Routine RobotFace::PlayFrames(std::vector<int> frames, std::vector<float> durations, bool loop) {
    for (std::size_t frame = 0; !frames.empty(); frame = (frame + 1) % frames.size()) {
        if (!loop && frame + 1 == frames.size()) break;
        ShowCell(frames[frame]);
        co_await Seconds(durations[frame]);
    }
    playingFaceAnimation.clear();
    ShowCell(defaultFaceIndex);
}

void RobotFace::SetTimelineFaceState(const std::string& faceAnimation, int faceIndex) {
    if (!initialized) return;
    if (faceAnimation.empty()) {
        SetFaceIndex(faceIndex < 0 ? defaultFaceIndex : faceIndex);
    } else if (faceAnimation != playingFaceAnimation) {
        PlayFaceAnimation(faceAnimation, true);
    }
}

void RobotFace::SwitchToStaticFace() {
    if (displayRenderer && staticMaterial) displayRenderer->SetMaterial(staticMaterial);
}

void RobotFace::SwitchToRenderTextureFace() {
    if (displayRenderer && renderTextureMaterial) {
        displayRenderer->SetMaterial(renderTextureMaterial);
    }
}

void RobotFace::UpdateLevelEnvironmentMaterial() {
    // Copied because `ShowCell` writes the offset into it, which would otherwise shift the face of
    // everything that shares the material.
    staticMaterial = exteriorStaticMaterial ? exteriorStaticMaterial->Copy() : nullptr;
    renderTextureMaterial = exteriorRenderTexureMaterial;
}

void RobotFace::OnSignal(std::string_view id, const std::any&) {
    if (id == RobotFacePlayer::RobotFacePlayerFramesReady) SwitchToRenderTextureFace();
    if (id == RobotFacePlayer::RobotFacePlayerPlayebackCompleted) SetDetaultFace();
}

void RobotFace::ShowCell(int index) {
    if (!staticMaterial) return;
    SwitchToStaticFace();
    // Cell 18 is in column 2 of the third row from the top, so `rowFromBottom` is 7 - 2 = 5 and
    // the offset is (0.25, 0.625).
    const int column = index % CellsAcross;
    const int rowFromBottom = CellsAcross - 1 - index / CellsAcross;
    staticMaterial->baseMapOffset = Vec2{column, rowFromBottom} * Tiling;
}

}  // namespace Robot
