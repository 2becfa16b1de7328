/*
 * Keeps a flag's view over its point in the scene and decides in each update whether it can be
 * seen. `Init` prepares two views, a circle and a label, and `FlagContent` gives the one in use,
 * through which the other methods work. `UpdateFlag` places the flag, tests its visibility, calls
 * `Show` or `Hide` when that changes and then advances the fades. A click does not activate the
 * flag directly but goes through the `FlagsManager`.
 */
#include "viewer/flags/flag.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "viewer/app_environment.h"
#include "viewer/flags/circle_flag.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/flags/label_flag.h"
#include "viewer/scene_data.h"
#include "viewer/screen_utils.h"

namespace Viewer {
namespace {

using Glidework::EasingType;

/// A layer keeps its name for the run, so the mask is looked up once.
Engine::LayerMask HidingLayers() {
    static const Engine::LayerMask mask = Engine::LayerMask::Of({Flag::RaycastLayer});
    return mask;
}

void SwitchView(IFlagContent* content, bool on) {
    if (content) content->GameObject().SetActive(on);
}

}  // namespace

// Null before a view is chosen, and also when the chosen reference is empty, so callers test the
// result. The casts give both branches one type, which the conditional needs.
IFlagContent* Flag::FlagContent() const {
    if (!contentChosen) return nullptr;
    return mobileFlagContent ? static_cast<IFlagContent*>(circleFlag.Get())
                             : static_cast<IFlagContent*>(labelFlag.Get());
}

void Flag::Init(FlagPoint& point) {
    flagPoint = point;
    visible = true;
    const FlagJson* record = nullptr;
    if (const SceneData* data = SceneData::Instance()) record = data->GetFlagJson(point.flagId);
    flagJson = record ? *record : FlagJson{.label = "[ID: " + point.flagId + "]"};
    SwitchView(circleFlag.Get(), false);
    SwitchView(labelFlag.Get(), false);
    // Both views are set up although one is shown, which lets `SwitchFlagContentView` swap them
    // later without another `Init`.
    if (circleFlag) circleFlag->Init(point, &flagJson);
    if (labelFlag) labelFlag->Init(point, &flagJson);
    mobileFlagContent = ScreenUtils::DiagonalInches() <= ScreenUtils::SmallScreenDiagonal ||
                        AppEnvironment::DisableDesktopFlags;
    contentChosen = true;
    SwitchView(FlagContent(), true);
}

void Flag::SwitchFlagContentView(bool mobile) {
    if (contentChosen && mobile == mobileFlagContent) return;
    IFlagContent* old = FlagContent();
    mobileFlagContent = mobile;
    contentChosen = true;
    showEasing.Stop();
    hideEasing.Stop();
    // Read before the swap, so that the new view is on only if the old one was. With no view
    // chosen yet it is false.
    const bool wasOn = old && old->GameObject().ActiveSelf();
    SwitchView(FlagContent(), wasOn);
    SwitchView(old, false);
    ShowWhole();
}

void Flag::OnClick() {
    if (FlagsManager* manager = FlagsManager::Instance()) manager->ActivateFlag(this, true);
}

void Flag::Activate() {
    if (IFlagContent* content = FlagContent()) content->Activate();
    active = true;
}

void Flag::Deactivate() {
    if (IFlagContent* content = FlagContent()) content->Deactivate();
    active = false;
}

void Flag::Show(bool animated) {
    showEasing.Stop();
    hideEasing.Stop();
    visible = true;
    GetObject().SetActive(true);
    if (!animated) return ShowWhole();
    if (IFlagContent* content = FlagContent()) {
        content->SetAlpha(0);
        content->SetNormalizedHeight(0);
    }
    showEasing.Start(0, 1, ShowInterval, EasingType::OutCubic);
}

void Flag::Hide(bool animated) {
    showEasing.Stop();
    hideEasing.Stop();
    visible = false;
    // The first hide skips the fade even when one is asked for; later animated hides use it.
    if (!firstHideInvoked || !animated) {
        firstHideInvoked = true;
        GetObject().SetActive(false);
        return;
    }
    hideEasing.Start(1, 0, HideInterval, EasingType::OutCubic);
}

void Flag::ShowWhole() const {
    if (IFlagContent* content = FlagContent()) {
        content->SetNormalizedHeight(FullHeight());
        content->SetAlpha(1);
    }
}

// Has to go on being called while the flag's object is switched off, since it is here that a flag
// whose point comes back into view is shown again.
void Flag::UpdateFlag(const Engine::Camera& camera, const Engine::RectTransform& container) {
    const Engine::Vec3 viewportPoint =
        flagPoint ? camera.WorldToViewportPoint(flagPoint->GetObject().Position())
                  : Engine::Vec3{0};
    // An active flag gets a value below any viewport height, which puts it at the low end of an
    // order by `zIndex`.
    zIndex = active ? std::numeric_limits<float>::lowest() : viewportPoint.y;
    const Engine::Vec2 size = container.Size();
    // Viewport coordinates are fractions of the view: (0.5, 0.25) in a container of 1000 by 800
    // gives (500, 200).
    RectTransform().SetAnchoredPosition({viewportPoint.x * size.x, viewportPoint.y * size.y});
    const bool shouldBeVisible = ShouldBeVisible(camera, viewportPoint);
    // Acts only on a change, as calling `Show` in each frame would start its easing over and over.
    if (shouldBeVisible && !visible) Show(true);
    // A point behind the camera has jumped there, so it goes at once; the model fades it.
    if (!shouldBeVisible && visible) Hide(viewportPoint.z >= 0);
    AdvanceEasings();
}

bool Flag::ShouldBeVisible(const Engine::Camera& camera, Engine::Vec3 viewportPoint) {
    if (!flagPoint || hideRequest || viewportPoint.z < 0) return false;
    const Engine::Vec3 from = camera.GetObject().Position();
    const Engine::Vec3 toward = flagPoint->GetObject().Position() - from;
    const float distance = glm::length(toward);
    // With the camera exactly at the point nothing can stand between them, and the division below
    // would be by zero.
    if (distance <= 0) return true;
    // The ray ends at the point: for a point 8 units away, a collider 9 units away does not hide
    // it.
    Engine::Physics::RaycastAll({from, toward / distance}, distance, HidingLayers(), hits);
    if (hits.empty()) return true;
    const auto& excluded = flagPoint->ExcludeColliders();
    // The point stays visible only if each collider hit is on its excluded list. With hits on A
    // and B and only A excluded, B hides it.
    return std::ranges::all_of(hits, [&](const Engine::RaycastHit& hit) {
        return std::ranges::any_of(excluded, [&](const Engine::Ref<Engine::Collider>& collider) {
            return collider.Get() == hit.collider;
        });
    });
}

// `Show` and `Hide` stop both easings before starting their own, so the two never run together.
void Flag::AdvanceEasings() {
    IFlagContent* content = FlagContent();
    if (showEasing.Running()) {
        const float value = showEasing.Update();
        if (content) {
            content->SetNormalizedHeight(FullHeight() * value);
            content->SetAlpha(value);
        }
    }
    if (hideEasing.Running()) {
        const float value = hideEasing.Update();
        if (content) content->SetAlpha(value);
        // The object is switched off only after the last step of the fade, which would otherwise
        // not be seen.
        if (!hideEasing.Running()) GetObject().SetActive(false);
    }
}

}  // namespace Viewer
