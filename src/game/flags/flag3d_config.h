#pragma once

#include <memory>
#include <string>

#include "engine/assets/load_handle.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/flags/flag3d_pivot_aligment.h"

namespace Game {

/// Where a flag's anchor is, and how its flag reads and acts. A scene flag (`sceneName`) leads
/// into a scene, a model flag (`modelName`) switches its table's model, and any other flag is an
/// information flag, which the robot speaks.
class Flag3DConfig final : public Engine::Component {
public:
    std::string labelId;    ///< The flag's id in the scene's data.
    std::string label;      ///< Set by the flag manager.
    std::string sceneName;  ///< A scene-load request.
    std::string modelName;
    std::string robotAudioId;  ///< "group.name" of the localized spoken clip.
    /// Replaced by the localized clip once it has loaded.
    std::shared_ptr<Engine::AudioClip> robotAudio;
    Flag3DPivotAligment pivotAligment = Flag3DPivotAligment::TopRight;
    float scale = 1;              ///< Of the label.
    bool rotationEnabled = true;  ///< The label turns toward the viewer.
    /// Above 0 the label turns about the vertical only, in steps.
    float angleRotationStep = 0;
    /// Degrees: the full opening of the cone from which the label can be seen.
    float angleVisibilityLimit = 360;
    float lineThickness = 1;                 ///< Millimetres; 0 or less draws no line.
    Engine::Ref<Engine::Object> labelPivot;  ///< Where the label stands and which way it faces.

    const std::string& LabelId() const { return labelId; }
    void SetLabelId(std::string value) { labelId = std::move(value); }
    const std::string& Label() const { return label; }
    void SetLabel(std::string value) { label = std::move(value); }
    const std::string& RobotAudioId() const { return robotAudioId; }
    void SetRobotAudioId(std::string value) { robotAudioId = std::move(value); }
    const std::shared_ptr<Engine::AudioClip>& RobotAudio() const { return robotAudio; }
    void SetRobotAudio(std::shared_ptr<Engine::AudioClip> value) { robotAudio = std::move(value); }
    const std::string& SceneName() const { return sceneName; }
    const std::string& ModelName() const { return modelName; }
    bool RotationEnabled() const { return rotationEnabled; }
    float AngleRotationStep() const { return angleRotationStep; }
    float AngleVisibilityLimit() const { return angleVisibilityLimit; }
    float LineThickness() const { return lineThickness; }
    Flag3DPivotAligment PivotAligment() const { return pivotAligment; }
    float Scale() const { return scale; }
    Engine::Object* LabelPivot() const { return labelPivot.Get(); }

    bool IsSceneFlag() const { return !sceneName.empty(); }
    bool IsModelFlag() const { return sceneName.empty() && !modelName.empty(); }

    /// Starts loading the clip of `robotAudioId` in the application's locale. An id of the wrong
    /// form loads nothing, and a failed load leaves the clip as it was.
    void InitLocalizedRobotAudio() { LoadLocalizedRobotAudioFromVaultra(); }
    void RobotAudioHandleCompleted(const Engine::AssetHandle<Engine::AudioClip>& handle);

private:
    void OnDestroy() override;
    void LoadLocalizedRobotAudioFromVaultra();

    Engine::AssetHandle<Engine::AudioClip> robotAudioHandle;
};

}  // namespace Game
