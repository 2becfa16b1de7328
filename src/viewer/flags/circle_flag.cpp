/*
 * Shows a flag as an icon whose size follows its active state through an easing. `Init` picks the
 * sprite and finds the rectangle to resize; `Activate` and `Deactivate` then start the easing, and
 * `Update` writes its value each frame. The hover handlers drive the label alone and leave the
 * icon's size as it is.
 */
#include "viewer/flags/circle_flag.h"

#include "viewer/app_environment.h"
#include "viewer/flags/flag_detail.h"
#include "viewer/flags/flag_palette.h"

namespace Viewer {

void CircleFlag::Init(FlagPoint& flagPoint, const FlagJson* record) {
    // The record is copied, so the caller's need not outlive this call. Without one, `Activate`
    // sends nothing but still grows the icon.
    flagJson = record ? std::optional<FlagJson>(*record) : std::nullopt;
    canvasGroup = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
    if (flagCircleGraphics) {
        flagCircleGraphicsRectTransform = Engine::RectOf(*flagCircleGraphics);
        if (FlagPalette::IsSceneFlag(record)) {
            flagCircleGraphics->SetSceneSprite();
        } else {
            flagCircleGraphics->SetDefaultSprite();
        }
    }
    if (circleFlagLabel) circleFlagLabel->Init(flagPoint, record);
}

void CircleFlag::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void CircleFlag::Activate() {
    if (flagJson) SendFlagDetail(*flagJson);
    ResizeIcon(ActiveSize, true);
}

void CircleFlag::Deactivate() { ResizeIcon(InactiveSize, false); }

void CircleFlag::ResizeIcon(float size, bool selected) {
    if (flagCircleGraphicsRectTransform) {
        // Starts from the present width, so a change of mind midway does not jump: deactivated at
        // 42, the icon goes from 42 to 30. The elastic curve swings past the end size before it
        // settles.
        flagCircleGraphicsRectTransformSizeEasing.Start(flagCircleGraphicsRectTransform->Width(),
                                                        size, ResizeDuration,
                                                        Glidework::EasingType::OutElastic);
    }
    if (flagCircleGraphics) flagCircleGraphics->SetSelected(selected);
}

void CircleFlag::Update() {
    if (!flagCircleGraphicsRectTransformSizeEasing.Running()) return;
    const float size = flagCircleGraphicsRectTransformSizeEasing.Update();
    if (flagCircleGraphicsRectTransform)
        flagCircleGraphicsRectTransform->SetSizeDelta({size, size});
}

void CircleFlag::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    if (!AppEnvironment::IsMobile && circleFlagLabel) circleFlagLabel->Activate();
}

void CircleFlag::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    if (!AppEnvironment::IsMobile && circleFlagLabel) circleFlagLabel->Deactivate();
}

}  // namespace Viewer
