/*
 * Builds a scene's flags and keeps the shared list from which the distance switcher picks the
 * nearest manager. Start calls InitFlags, which loads the scene's data and hands each
 * configuration to InitFlag, and then joins the list at once or after a delay. ShowFlags and
 * HideFlags record the visibility even before any flag exists, and the switcher reads that record
 * to decide whether a call is needed.
 */
#include "game/flags/flags3d_manager.h"

#include <algorithm>

#include "engine/assets/text_resource.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "game/core/app.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_config.h"
#include "game/flags/flags3d_managers_distance_switcher.h"

namespace Game {

using namespace Engine;

void Flags3DManager::ShowFlags(bool animated) {
    flagsVisible = true;
    if (!flags) return;
    for (const Ref<Flag3D>& flag : *flags) {
        if (flag) flag->Show(animated);
    }
}

void Flags3DManager::HideFlags(bool animated) {
    flagsVisible = false;
    if (!flags) return;
    for (const Ref<Flag3D>& flag : *flags) {
        if (flag) flag->Hide(animated);
    }
}

void Flags3DManager::InitFlags() {
    if (flags) return;
    const std::optional<SceneVRJson> data = LoadSceneVRJson();
    if (!data) Log::Info("Flags3DManager.InitFlags: SceneVRJson is null.");
    // Filled even if no configuration follows, because the presence of the list is what marks the
    // build as done.
    flags.emplace();
    for (Flag3DConfig* config : GetObject().GetComponentsInChildren<Flag3DConfig>()) {
        // Without data the id stands in for the label: "door" reads "[door]". Label and audio
        // request are set before InitFlag receives the configuration.
        config->SetLabel(data ? data->GetFlagLabel(config->LabelId())
                              : "[" + config->LabelId() + "]");
        config->InitLocalizedRobotAudio();
        if (Flag3D* flag = InitFlag(*config)) flags->emplace_back(*flag);
    }
}

std::optional<SceneVRJson> Flags3DManager::LoadSceneVRJson() const {
    const App* app = App::Instance();
    const std::string& name = GetObject().GetScene().Name();
    // Locale "en-US" and scene "Lobby" give "scenes/en-us/Lobby"; only the locale is lowered, so
    // the scene's name must match in case.
    const std::string path = "scenes/" + ToLower(app ? app->Locale() : "") + "/" + name;
    const std::optional<std::string> text = LoadTextResource(path);
    if (!text) {
        Log::Info("Flags3DManager.LoadSceneVRJson: Data for scene '{}' not found at: {}.json", name,
                  path);
        return std::nullopt;
    }
    // An empty result and an exception both end as no data, so a broken file costs the labels but
    // not the flags.
    try {
        std::optional<SceneVRJson> data = ParseSceneVRJson(*text);
        if (!data)
            Log::Info("Flags3DManager.LoadSceneData: Error loading data for scene '{}'.", name);
        return data;
    } catch (const std::exception& error) {
        Log::Info("Flags3DManager.LoadSceneVRJson: Error parsing data for scene '{}'. {}", name,
                  error.what());
        return std::nullopt;
    }
}

Flag3D* Flags3DManager::InitFlag(Flag3DConfig& config) {
    const App* app = App::Instance();
    if (!app || !app->Flag3DPrefab()) {
        Log::Warning("Flags3DManager.InitFlag: the application has no flag template for '{}'.",
                     config.GetObject().Path());
        return nullptr;
    }
    Object& made = Instantiate(app->Flag3DPrefab(), Pose{Vec3{0}, NoRotation}, &GetObject());
    auto* flag = made.GetComponent<Flag3D>();
    if (!flag) {
        Log::Warning("Flags3DManager.InitFlag: the flag template '{}' holds no Flag3D.",
                     made.Name());
        // The instance is already in the scene, so it has to be removed before giving up.
        Destroy(made);
        return nullptr;
    }
    flag->Init(config);
    return flag;
}

void Flags3DManager::AddToInstances() {
    // Keeps a manager from being listed twice if this is called again.
    if (std::ranges::find(instances, Ref<Flags3DManager>(this)) == instances.end()) {
        instances.emplace_back(*this);
    }
}

void Flags3DManager::Start() {
    if (!App::Instance()) return;
    InitFlags();
    if (showFlagsOnStart) ShowFlags(true);
    const auto* switcher = Find<FLags3DManagersDistanceSwitcher>();
    // Asked before this manager is listed, so it is compared with those that joined earlier. With
    // a player present and an empty list the answer is true, and the first manager waits as well.
    if (switcher && switcher->IsClosestFlags3DManager(*this)) {
        CallLater(&Flags3DManager::AddToInstances, ClosestJoinDelay);
    } else {
        AddToInstances();
    }
}

void Flags3DManager::RemoveFromInstances() {
    // A delayed join still pending would put the manager back after it had left.
    CancelCall(&Flags3DManager::AddToInstances);
    // Those whose managers ended without a destroy hook go too.
    std::erase_if(instances, [this](const Ref<Flags3DManager>& manager) {
        return !manager || manager == this;
    });
}

void Flags3DManager::OnDestroy() { RemoveFromInstances(); }

}  // namespace Game
