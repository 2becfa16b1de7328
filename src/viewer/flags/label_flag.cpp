/*
 * Hands the flag's record to the line and the panel, colours the parts by the flag's kind, and
 * passes height, opacity, opening and closing on to them. Init has to run before the rest: it
 * obtains the canvas group that SetAlpha writes to and keeps the record that Activate may send to
 * the host. Parts left unset are skipped.
 */
#include "viewer/flags/label_flag.h"

#include "viewer/app_environment.h"
#include "viewer/flags/flag_detail.h"
#include "viewer/flags/flag_palette.h"

namespace Viewer {

void LabelFlag::Init(FlagPoint& flagPoint, const FlagJson* record) {
    canvasGroup = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
    // Copied, so that a later Activate does not depend on the caller's record still being there.
    flagJson = record ? std::optional<FlagJson>(*record) : std::nullopt;
    if (flagLine) flagLine->Init(flagPoint, record);
    if (flagLabelPanel) flagLabelPanel->Init(flagPoint, record);
    ApplyPalette(record);
}

void LabelFlag::ApplyPalette(const FlagJson* record) const {
    const Engine::Color kind = FlagPalette::KindColor(record);
    const bool scene = FlagPalette::IsSceneFlag(record);
    if (flagLine) flagLine->SetColor(kind);
    if (flagLabelPanel) flagLabelPanel->SetColor(kind);
    if (detailTextBackground) {
        detailTextBackground->SetColor(scene ? FlagPalette::SceneText : FlagPalette::PlainText);
    }
    if (scene && flagCircleGraphics) flagCircleGraphics->SetSceneSprite();
}

void LabelFlag::SetNormalizedHeight(float height) {
    if (flagLabelPanel) flagLabelPanel->SetNormalizedHeight(height);
}

void LabelFlag::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void LabelFlag::Activate() {
    if (AppEnvironment::DisableDesktopFlagDetail) {
        // A flag without a record sends nothing, and the panel stays closed all the same.
        if (flagJson) SendFlagDetail(*flagJson);
        return;
    }
    if (flagLabelPanel) flagLabelPanel->Open();
}

void LabelFlag::Deactivate() {
    if (flagLabelPanel) flagLabelPanel->Close();
}

}  // namespace Viewer
