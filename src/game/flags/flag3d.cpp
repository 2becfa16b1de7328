/*
 * Runs a flag by two states: `visible` is what the caller asked for, while `internalVisible`
 * follows the view cone. `Init` comes first: it takes the configuration, places the parts and
 * hides them. `Show` then leaves the decision to `ApplyViewCone`, which `Update` repeats each
 * frame while the flag is wanted. Selection goes through `Activate`, which acts by the flag's
 * kind.
 */
#include "game/flags/flag3d.h"

#include "engine/scene/object.h"
#include "engine/xr/xr_input.h"
#include "game/core/scene_loader.h"
#include "game/events/event_manager.h"
#include "game/flags/flag3d_config.h"
#include "game/flags/flag3d_label.h"
#include "game/flags/flag3d_line.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/table_menu.h"
#include "game/robot/robot_audio.h"
#include "game/robot/robot_character.h"

namespace Game {

using namespace Engine;

void Flag3D::Init(Flag3DConfig& flag3DConfig) {
    config = flag3DConfig;
    GetObject().SetName("Flag3D: [" + flag3DConfig.Label() + "]");
    if (anchor) anchor->SetWorldPose(flag3DConfig.GetObject().WorldPose());
    if (pivot && flag3DConfig.LabelPivot())
        pivot->SetWorldPose(flag3DConfig.LabelPivot()->WorldPose());
    if (flag3DLabel) flag3DLabel->Init(flag3DConfig);
    if (flag3DLine) flag3DLine->Init(flag3DConfig);
    if (flag3DLabel) {
        flag3DLabel->SetPivotAligment(flag3DConfig.PivotAligment());
        flag3DLabel->SetText(flag3DConfig.Label());
        flag3DLabel->Hide(false);
    }
    if (flag3DLine) flag3DLine->Hide(false);
    visible = false;
}

void Flag3D::Show(bool animated) {
    if (visible) return;
    visible = true;
    // After `Init` this can still be true although the label and line are hidden; unless it is
    // cleared, `ApplyViewCone` would take them as shown already.
    internalVisible = false;
    ApplyViewCone(animated);
}

void Flag3D::Hide(bool animated) {
    if (!visible) return;
    visible = false;
    InternalHide(animated);
}

void Flag3D::InternalShow(bool animated) {
    internalVisible = true;
    if (flag3DLabel) flag3DLabel->Show(animated);
    if (flag3DLine) flag3DLine->Show(animated);
}

void Flag3D::InternalHide(bool animated) {
    internalVisible = false;
    if (flag3DLabel) flag3DLabel->Hide(animated);
    if (flag3DLine) flag3DLine->Hide(animated);
}

void Flag3D::Update() {
    if (visible) ApplyViewCone(true);
}

void Flag3D::ApplyViewCone(bool animated) {
    const Object* observer = flag3DLabel ? flag3DLabel->ObservedTransform() : nullptr;
    const Object* canvasCenter = flag3DLabel ? flag3DLabel->CanvasCenterTransform() : nullptr;
    // Without these parts there is no angle to measure, and a full circle has no outside, so the
    // flag shows from everywhere.
    if (!observer || !config || !canvasCenter || !pivot ||
        config->AngleVisibilityLimit() >= FullCircle) {
        if (!internalVisible) InternalShow(animated);
        return;
    }
    // Zero when the observer is straight in front of the label, 180 when behind it.
    const float angle = Angle(observer->Position() - canvasCenter->Position(), pivot->Forward());
    // The limit is the cone's whole opening. With 90, half is 45: a shown label hides beyond 50
    // degrees and a hidden one appears below 40, so an observer standing near the edge causes no
    // flicker.
    const float half = config->AngleVisibilityLimit() * 0.5f;
    if (internalVisible && angle > half + ConeHysteresis) {
        InternalHide(animated);
    } else if (!internalVisible && angle < half - ConeHysteresis) {
        InternalShow(animated);
    }
}

void Flag3D::OnHover() {
    // With bare hands the highlight comes from the laser alone.
    if (flag3DLabel && !Use<XrInput>().HandsActive()) flag3DLabel->SetHighlighted(true);
}

void Flag3D::OnUnhover() {
    if (flag3DLabel && !Use<XrInput>().HandsActive()) flag3DLabel->SetHighlighted(false);
}

void Flag3D::OnSelect() {
    if (flag3DLabel && !flag3DLabel->Pressed()) flag3DLabel->SetPressed(true);
    if (config) Activate();
}

void Flag3D::OnUnselect() {
    if (flag3DLabel && flag3DLabel->Pressed()) flag3DLabel->SetPressed(false);
}

void Flag3D::Activate() {
    if (config->IsSceneFlag()) {
        // A scene flag ends here, with no clip spoken and no event raised.
        if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadScene(config->SceneName());
        return;
    }
    Robot::RobotAudio* voice = Robot::RobotCharacter::Voice();
    // Needs both a clip and a voice. Without them a model flag still acts, silently, while an
    // information flag does nothing and raises no event.
    const bool speaks = config->RobotAudio() && voice;
    if (config->IsModelFlag()) {
        if (const auto* model = GetObject().GetComponentInParent<GalleryModel>()) {
            if (TableMenu* menu = model->GetTableMenu())
                menu->SelectButton(config->ModelName(), true);
        }
    } else if (!speaks) {
        return;
    }
    if (speaks) voice->Speak(config->RobotAudio());
    // Receivers must ask the data for exactly `Ref<Flag3D>`, as `std::any` converts nothing.
    EventManager::Invoke(Flag3DActivatedEvent, Ref<Flag3D>(this));
}

}  // namespace Game
