/*
 * Makes flags on the canvas from the scene's flag points, updates and stacks them, and keeps at
 * most one active. `Awake` finds the canvas, `Start` builds the flags, and `UpdateFlags` does
 * nothing until `Init` has brought a camera. Activating a flag and switching views both deactivate
 * the active flag first.
 */
#include "viewer/flags/flags_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "viewer/app_environment.h"
#include "viewer/camera/scene_camera.h"

namespace Viewer {

FlagsManager* FlagsManager::Instance() { return Engine::Find<FlagsManager>(); }

void FlagsManager::Awake() {
    if (!canvas) canvas = GetObject().GetComponentInChildren<Engine::Canvas>();
    if (!canvas) return;
    canvasRectTransform = Engine::RectOf(*canvas);
    canvas->SetScaleFactor(AppEnvironment::DevicePixelRatio * AppEnvironment::CanvasPixelRatio);
}

void FlagsManager::Start() {
    std::vector<Engine::Ref<Flag>> made;
    for (FlagPoint* point : Engine::FindAll<FlagPoint>()) {
        if (!flagPrefab || !canvas) break;
        Engine::Object& object = Engine::Instantiate(flagPrefab, &canvas->GetObject());
        object.SetName(flagPrefab.name);
        object.SetActive(true);
        Flag* flag = object.GetComponent<Flag>();
        if (!flag) continue;
        flag->Init(*point);
        made.emplace_back(flag);
    }
    // Handed over only when complete. Until then `flags` is empty, and the methods that walk it
    // return early.
    flags = std::move(made);
    flagsVisible = true;
}

// A camera that replaces another is just stored. The first one, if the flags exist by then, also
// closes the active flag and labels them all again.
void FlagsManager::Init(Engine::Camera* flagsCamera) {
    const bool first = !FlagsCamera;
    FlagsCamera = flagsCamera;
    if (!first || !flags) return;
    DeactivateActiveFlag();
    for (const Engine::Ref<Flag>& flag : *flags) {
        if (!flag || !flag->GetFlagPoint()) continue;
        // `Init` chooses the view afresh, so the one in use is noted before and put back after.
        const bool mobile = flag->MobileFlagContent();
        flag->Init(*flag->GetFlagPoint());
        flag->SwitchFlagContentView(mobile);
    }
}

void FlagsManager::UpdateFlags() {
    if (!FlagsCamera || !flags || !canvasRectTransform) return;
    // Flags that are gone leave the list first, because the loops below use each entry without a
    // check.
    std::erase_if(*flags, [](const Engine::Ref<Flag>& flag) { return !flag; });
    for (const Engine::Ref<Flag>& flag : *flags)
        flag->UpdateFlag(*FlagsCamera, *canvasRectTransform);
    // Sorted after the updates, which give this frame's keys. With keys 200, 500 and the active
    // flag's lowest float, the children end up as 500, 200, active.
    std::ranges::sort(*flags, {}, [](const Engine::Ref<Flag>& flag) { return flag->ZIndex(); });
    // Each goes before the ones moved so far: the smallest key ends last, drawn on top.
    for (const Engine::Ref<Flag>& flag : *flags) flag->GetObject().SetSiblingIndex(0);
}

void FlagsManager::SetFlagsVisible(bool value) {
    flagsVisible = value;
    SetHideRequests(!value);
}

void FlagsManager::SetHideRequests(bool hide) const {
    if (!flags) return;
    for (const Engine::Ref<Flag>& flag : *flags) {
        if (flag) flag->SetHideRequest(hide);
    }
}

void FlagsManager::ActivateFlag(Flag* flag, bool animateCamera) {
    if (!flag) return;
    const FlagPoint* point = flag->GetFlagPoint();
    CameraTarget* target = point ? point->GetCameraTarget() : nullptr;
    SceneCamera* sceneCamera = SceneCamera::Instance();
    if (target && sceneCamera) sceneCamera->SetCameraTarget(*target, animateCamera);
    // Activating the flag that is already active therefore closes it and opens it again.
    DeactivateActiveFlag();
    activeFLag = flag;
    flag->Activate();
}

// An unknown id finds no flag, and the active one then stays open.
void FlagsManager::ActivateFlag(const std::string& flagId, bool animateCamera) {
    ActivateFlag(GetFLagById(flagId), animateCamera);
}

void FlagsManager::DeactivateActiveFlag() {
    if (!activeFLag) return;
    activeFLag->Deactivate();
    activeFLag = nullptr;
}

Flag* FlagsManager::GetFLagById(const std::string& flagId) const {
    if (!flags) return nullptr;
    for (const Engine::Ref<Flag>& flag : *flags) {
        const FlagPoint* point = flag ? flag->GetFlagPoint() : nullptr;
        if (point && point->flagId == flagId) return flag.Get();
    }
    return nullptr;
}

void FlagsManager::SwitchFlagContentView(bool mobile) {
    // Done before the switch, since a new view takes over the on state of the old one and would
    // otherwise come up open.
    DeactivateActiveFlag();
    if (!flags) return;
    for (const Engine::Ref<Flag>& flag : *flags) {
        if (flag) flag->SwitchFlagContentView(mobile);
    }
}

}  // namespace Viewer
