/*
 * Fades the text part in and out under the title and refits its rectangle to the text on every
 * update. Opening switches the object on at alpha 0 and delays the fade while the title widens.
 * Closing fades from the alpha reached, and the end of that fade switches the object off, which
 * lets the title sink back.
 */
#include "viewer/flags/flag_label_panel_text.h"

#include "viewer/flags/flag_point.h"
#include "viewer/flags/flags_manager.h"

namespace Viewer {

void FlagLabelPanelText::Init(const FlagPoint& flagPoint, const FlagJson* flagJson) {
    rectTransform = Engine::RectOf(*this);
    canvasGroup = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
    // It hangs below the title, flush with the title on the side of the line.
    const float side = FlagCorner(flagPoint.direction).x;
    rectTransform->SetAnchorMin({side, 0});
    rectTransform->SetAnchorMax({side, 0});
    rectTransform->SetPivot({side, 1});
    if (corneredBackground) {
        const bool farLeft = PointsLeft(flagPoint.direction);
        corneredBackground->SetTopLeft(false);
        corneredBackground->SetTopRight(false);
        corneredBackground->SetBottomLeft(farLeft);
        corneredBackground->SetBottomRight(!farLeft);
    }
    GetObject().SetActive(false);
    if (contentText) contentText->SetText(flagJson ? flagJson->text : std::string());
    if (openSceneButton) openSceneButton->Init(flagJson);
}

// Opened again during a fade-out, it starts from clear, not from the alpha it had.
void FlagLabelPanelText::Open(float width) {
    if (opened) return;
    opened = true;
    openedWidth = width;
    GetObject().SetActive(true);
    if (canvasGroup) canvasGroup->alpha = 0;
    // Fitted at once, so that the panel can read a height for this text before the first update
    // here.
    FitToText();
    openCloseEasing.Start(0, 1, OpenAnimationDuration, Glidework::EasingType::Linear,
                          OpenAnimationDuration);
}

void FlagLabelPanelText::Close() {
    if (!opened) return;
    opened = false;
    openCloseEasing.Start(canvasGroup ? canvasGroup->alpha : 1, 0, CloseAnimationDuration,
                          Glidework::EasingType::Linear);
}

// Goes through the manager and not straight to the panel, so that the manager also forgets its
// active flag.
void FlagLabelPanelText::OnClick() {
    if (FlagsManager* manager = FlagsManager::Instance()) manager->DeactivateActiveFlag();
}

void FlagLabelPanelText::Update() {
    FitToText();
    if (!openCloseEasing.Running()) return;
    const float alpha = openCloseEasing.Update();
    if (canvasGroup) canvasGroup->alpha = alpha;
    // The end of a fade-in stops the easing too, so `opened` tells the two apart.
    if (!openCloseEasing.Running() && !opened) GetObject().SetActive(false);
}

void FlagLabelPanelText::FitToText() const {
    if (!rectTransform) return;
    // The width first, so that the text has wrapped at it when its height is read.
    rectTransform->SetWidth(openedWidth);
    // A text 60 tall gives a container of 90, and 145 in all with the button's row.
    float height = 0;
    if (textContainerRt && textRt) {
        textContainerRt->SetHeight(textRt->Height() + TextPadding);
        height = textContainerRt->Height();
    }
    if (openSceneButton && openSceneButton->GetObject().ActiveSelf()) height += ButtonRow;
    rectTransform->SetHeight(height);
}

}  // namespace Viewer
