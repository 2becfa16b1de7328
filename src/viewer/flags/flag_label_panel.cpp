/*
 * Moves the title of a label flag in two ways: a width easing, which opening and closing start
 * from the current width, and a rise that makes room for the open text part. The rise goes through
 * `SetNormalizedHeight`, which moves panel and line together. `Init` has to come first, because it
 * stores the rectangle and the point that the layout needs.
 */
#include "viewer/flags/flag_label_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/system/text.h"
#include "engine/system/time.h"
#include "viewer/flags/label_flag.h"

namespace Viewer {
namespace {

/// Closer than this, in canvas units, the rise has arrived: the easing toward it would otherwise
/// go on, ever smaller, and keep taking the height from the flag's own animation.
constexpr float RiseSettled = 0.01f;

}  // namespace

void FlagLabelPanel::Init(FlagPoint& point, const FlagJson* record) {
    flagPoint = point;
    if (clickArea) clickArea->SetActive(true);
    rectTransform = Engine::RectOf(*this);
    ApplyCorners(false);
    ApplyFlagLayout(*rectTransform, point.direction);
    const std::string title = record ? Engine::ToUpper(record->label) : "ID=[" + point.flagId + "]";
    if (labelText) {
        labelText->SetText(title);
        // Measured once the title is set, and kept as the width to which closing returns.
        closedWidth = labelText->PreferredWidth() + TitleMargin;
    }
    SetWidth(closedWidth);
    SetHeight(FullHeight());
    if (flagLabelPanelText) flagLabelPanelText->Init(point, record);
    if (flagShareLinksButton) flagShareLinksButton->Init(record);
    if (loadSceneButton) loadSceneButton->Init(record);
}

float FlagLabelPanel::FullHeight() const {
    return flagPoint ? flagPoint->length * LabelFlag::DefaultLineHeight : 0;
}

void FlagLabelPanel::SetWidth(float width) {
    if (rectTransform) rectTransform->SetWidth(width);
}

// The pivot is at the corner nearest the point, so the offset is the height less the panel's own.
// For height 100 and a panel 30 tall it is 70 up, or 70 down for a flag that points down.
void FlagLabelPanel::SetHeight(float height) {
    if (!rectTransform || !flagPoint) return;
    const FlagDirection direction = flagPoint->direction;
    const float own = rectTransform->Height();
    rectTransform->SetAnchoredPosition(
        {PointsLeft(direction) ? -1 : 1, PointsDown(direction) ? own - height : height - own});
}

void FlagLabelPanel::SetNormalizedHeight(float height) {
    const float lineHeight = height * LabelFlag::DefaultLineHeight + currentHeightAddition;
    SetHeight(lineHeight);
    if (flagLine) flagLine->SetHeight(lineHeight);
}

// Rounds the side away from the line. An open panel has a square bottom, where the text part joins
// it: for TopRight, closed rounds both right corners and open only the upper one.
void FlagLabelPanel::ApplyCorners(bool open) const {
    if (!corneredBackground || !flagPoint) return;
    const bool farLeft = PointsLeft(flagPoint->direction);
    corneredBackground->SetTopLeft(farLeft);
    corneredBackground->SetTopRight(!farLeft);
    corneredBackground->SetBottomLeft(!open && farLeft);
    corneredBackground->SetBottomRight(!open && !farLeft);
}

void FlagLabelPanel::Open() {
    if (opened) return;
    opened = true;
    openCloseEasing.Start(rectTransform ? rectTransform->Width() : 0, openedWidth,
                          OpenAnimationDuration, Glidework::EasingType::OutCubic);
    if (clickArea) clickArea->SetActive(false);
    ApplyCorners(true);
    if (flagLabelPanelText) flagLabelPanelText->Open(openedWidth);
    if (flagShareLinksButton) flagShareLinksButton->Show();
    if (loadSceneButton) loadSceneButton->Show();
}

void FlagLabelPanel::Close() {
    if (!opened) return;
    opened = false;
    openCloseEasing.Start(rectTransform ? rectTransform->Width() : 0, closedWidth,
                          CloseAnimationDuration, Glidework::EasingType::OutCubic, CloseDelay);
    if (clickArea) clickArea->SetActive(true);
    ApplyCorners(false);
    if (flagLabelPanelText) flagLabelPanelText->Close();
    if (flagShareLinksButton) flagShareLinksButton->Hide();
    if (loadSceneButton) loadSceneButton->Hide();
}

void FlagLabelPanel::Update() {
    if (openCloseEasing.Running()) SetWidth(openCloseEasing.Update());
    UpdateHeightAddition();
}

// Finds how far the title must rise for the text to fit. With a full height of 100, a title 30
// tall and a text part 85 tall, 70 is free and 105 needed, so the rise is 35. Once the text part
// is switched off the target is 0 and the title sinks back.
void FlagLabelPanel::UpdateHeightAddition() {
    heightAddition = 0;
    if (!flagPoint || !rectTransform || PointsDown(flagPoint->direction)) return;
    if (flagLabelPanelText && flagLabelPanelText->GetObject().ActiveSelf()) {
        const float free = FullHeight() - rectTransform->Height();
        const float need = flagLabelPanelText->Height() + LineBelowText;
        if (free < need) heightAddition = need - free;
    }
    // A settled rise leaves the height alone, since the call at the end sets the full length and
    // would override a flag that is still growing in.
    if (currentHeightAddition == heightAddition) return;
    const float gap = heightAddition - currentHeightAddition;
    if (std::abs(gap) < RiseSettled) {
        currentHeightAddition = heightAddition;
    } else {
        // A frame of 0.1 s closes 0.3 of the gap. The upper clamp stops a frame longer than a
        // third of a second from overshooting.
        currentHeightAddition +=
            gap * std::min(1.0f, std::max(0.0f, Engine::Time::Delta() * HeightRate));
    }
    SetNormalizedHeight(flagPoint->length);
}

Engine::Color FlagLabelPanel::Color() const {
    return corneredBackground ? corneredBackground->Color() : Engine::Colors::White;
}

void FlagLabelPanel::SetColor(Engine::Color value) {
    if (corneredBackground) corneredBackground->SetColor(value);
}

}  // namespace Viewer
