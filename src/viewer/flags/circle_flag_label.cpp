/*
 * Sizes and colours a title once, then pops it up and shrinks it away through one easing that
 * drives both scale and opacity. `active` records what was last asked for, not what is on screen:
 * it turns false as soon as the shrink begins, while the object stays on until `Update` finishes
 * it.
 */
#include "viewer/flags/circle_flag_label.h"

#include "engine/system/text.h"
#include "viewer/flags/flag_palette.h"
#include "viewer/flags/flag_point.h"

namespace Viewer {

void CircleFlagLabel::Init(const FlagPoint& flagPoint, const FlagJson* flagJson) {
    rectTransform = Engine::RectOf(*this);
    canvasGroup = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
    const std::string title =
        flagJson ? Engine::ToUpper(flagJson->label) : "ID=[" + flagPoint.flagId + "]";
    if (labelText) {
        labelText->SetText(title);
        // A title 80 units wide gives a label of 100.
        rectTransform->SetWidth(labelText->PreferredWidth() + TextMargin);
    }
    if (corneredBackground) corneredBackground->SetColor(FlagPalette::KindColor(flagJson));
    GetObject().SetActive(false);
}

void CircleFlagLabel::Activate() {
    if (active) return;
    active = true;
    GetObject().SetActive(true);
    // Without this reset the label would keep its former opacity and scale until the next
    // `Update`.
    if (canvasGroup) canvasGroup->alpha = 0;
    SetScale(0);
    scaleEasing.Start(0, 1, PopDuration, Glidework::EasingType::OutCubic);
}

void CircleFlagLabel::Deactivate() {
    if (!active) return;
    active = false;
    scaleEasing.Start(GetObject().LocalScale().x, 0, ShrinkDuration,
                      Glidework::EasingType::OutCubic);
}

void CircleFlagLabel::Update() {
    if (!scaleEasing.Running()) return;
    const float value = scaleEasing.Update();
    if (canvasGroup) canvasGroup->alpha = value;
    SetScale(value);
    // Both directions end here: a pop ends at 1 and stays on, a shrink ends at 0 and is switched
    // off.
    if (!scaleEasing.Running() && value < GoneScale) GetObject().SetActive(false);
}

void CircleFlagLabel::SetScale(float scale) const { GetObject().SetLocalScale({scale, scale, 1}); }

}  // namespace Viewer
