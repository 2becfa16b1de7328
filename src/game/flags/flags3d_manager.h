#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/flags/scene_vr_json.h"

namespace Game {

class Flag3D;
class Flag3DConfig;

/// Builds a flag from the application's flag template for each active configuration on its object
/// or below it, labelled from the scene's data in the application's locale, and shows and hides
/// them together. It builds nothing in a scene opened without the application.
class Flags3DManager final : public Engine::Component {
public:
    bool showFlagsOnStart = false;

    /// The managers of the loaded scenes in the order in which they joined; each leaves as it ends.
    static std::vector<Engine::Ref<Flags3DManager>>& Instances() { return instances; }

    void ShowFlags(bool animated);
    void HideFlags(bool animated);
    bool FlagsVisible() const { return flagsVisible; }
    void SetFlagsVisible(bool value) { flagsVisible = value; }
    /// Null until the flags are built.
    const std::optional<std::vector<Engine::Ref<Flag3D>>>& Flags() const { return flags; }

    /// Once: later calls do nothing.
    void InitFlags();
    /// The data at "scenes/" + lower-case locale + "/" + the scene's name; none, with a log line,
    /// when it is missing or cannot be read.
    std::optional<SceneVRJson> LoadSceneVRJson() const;
    /// Null, with a log line, when the template makes no flag.
    Flag3D* InitFlag(Flag3DConfig& config);
    void AddToInstances();
    /// Leaves `Instances` and gives up a join still to come, so that the distance switcher shows
    /// these flags no more: for flags that are going away with their model.
    void RemoveFromInstances();

private:
    /// The closest manager joins late, so that the switcher first settles on the others.
    static constexpr float ClosestJoinDelay = 0.5f;

    void Start() override;
    void OnDestroy() override;

    static inline std::vector<Engine::Ref<Flags3DManager>> instances;

    std::optional<std::vector<Engine::Ref<Flag3D>>> flags;
    bool flagsVisible = false;
};

}  // namespace Game
