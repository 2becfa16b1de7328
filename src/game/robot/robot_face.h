#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class MeshRenderer;
struct Material;
}  // namespace Engine

namespace Robot {

enum class FaceGrimace { Default, Surprise, Smile, SmileEyesClosed, Scared, EyeBlink };

/// The screen on the robot's head. It shows a cell of an 8 x 8 atlas, counted row by row from the
/// top left, or an animation of cells, or the video of a `RobotFacePlayer`.
class RobotFace final : public Engine::Component {
public:
    static constexpr std::string_view SpeakingFaceAnimation = "Speaking";
    static constexpr float Tiling = 0.125f;

    Engine::Ref<Engine::MeshRenderer> displayRenderer;
    std::shared_ptr<Engine::Material> exteriorStaticMaterial;
    std::shared_ptr<Engine::Material> interiorStaticMaterial;
    std::shared_ptr<Engine::Material> exteriorRenderTexureMaterial;
    std::shared_ptr<Engine::Material> interiorRenderTexureMaterial;

    /// These three end any animation or video.
    void SetFaceGrimace(FaceGrimace faceGrimace);
    void SetFaceIndex(int index);
    void SetDetaultFace() { SetFaceIndex(defaultFaceIndex); }

    /// These two leave the face that shows now.
    void ConfigureDetaultFaceGrimace(FaceGrimace faceGrimace);
    void ConfigureDetaultFaceIndex(int index) { defaultFaceIndex = index; }

    /// An unknown name changes nothing. Without `loop` the default face replaces the last frame.
    void PlayFaceAnimation(std::string_view animationName, bool loop);
    void PlayFaceAnimation(std::vector<int> frames, std::vector<float> framesDuration, bool loop);
    /// Brings back the default face if an animation runs, and otherwise does nothing.
    void StopFaceAnimation();

    /// Loops the animation; with no name, shows the cell, or the default face for a negative one.
    void SetTimelineFaceState(const std::string& faceAnimation, int faceIndex);

    void SwitchToStaticFace();
    void SwitchToRenderTextureFace();
    void UpdateLevelEnvironmentMaterial();

private:
    void Start() override;

    void OnSignal(std::string_view id, const std::any& data);
    void ShowCell(int index);
    Engine::Routine PlayFrames(std::vector<int> frames, std::vector<float> durations, bool loop);

    std::shared_ptr<Engine::Material> staticMaterial;
    std::shared_ptr<Engine::Material> renderTextureMaterial;
    Engine::RoutineHandle faceAnimationCoroutine;
    std::string playingFaceAnimation;
    bool initialized = false;
    int defaultFaceIndex = 5;
};

}  // namespace Robot
