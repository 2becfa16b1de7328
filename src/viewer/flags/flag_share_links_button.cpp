#include "viewer/flags/flag_share_links_button.h"

#include "engine/ui/canvas.h"
#include "viewer/app_environment.h"
#include "viewer/host/host_outbox.h"

namespace Viewer {
namespace {

using Engine::Vec2;

/// The pivot's offset from the rectangle's bottom left corner.
Vec2 PivotOffset(const Engine::RectTransform& rect) {
    return rect.Size() * rect.Pivot() + rect.GetRect().min;
}

}  // namespace

void FlagShareLinksButton::Init(const FlagJson* record) {
    flagJson = record ? std::optional<FlagJson>(*record) : std::nullopt;
    GetObject().SetActive(false);
}

void FlagShareLinksButton::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    iconScaleEasing.Press(icon.Get());
}

void FlagShareLinksButton::OnPointerUp(const Engine::PointerEvent& /*event*/) {
    iconScaleEasing.Release(icon.Get());
}

void FlagShareLinksButton::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    if (const auto record = ShareLinks()) SendToHost(*record);
}

std::optional<OpenShareLinksJson> FlagShareLinksButton::ShareLinks() const {
    const auto* canvas = GetObject().GetComponentInParent<Engine::Canvas>();
    if (!flagJson || flagJson->links.empty() || !canvas || !shareLinksPositionPoint) {
        return std::nullopt;
    }
    const float factor = canvas->ScaleFactor();
    const Engine::RectTransform& canvasRect = Engine::RectOf(canvas->GetObject());
    // On the screen canvas world positions are screen pixels.
    const Engine::Vec3 anchor = shareLinksPositionPoint->GetObject().Position();
    const Vec2 screenPoint = Vec2{anchor} + PivotOffset(*shareLinksPositionPoint);
    const Vec2 local{canvas->GetObject().InverseTransformPoint({screenPoint, 0})};
    const Vec2 page =
        canvasRect.AnchoredPosition() + local * factor - PivotOffset(canvasRect) * factor;
    const float ratio = AppEnvironment::CanvasPixelRatio > 0 ? AppEnvironment::CanvasPixelRatio : 1;
    return OpenShareLinksJson{.x = page.x / ratio,
                              .y = (factor * canvasRect.Height() - page.y) / ratio,
                              .links = flagJson->links};
}

}  // namespace Viewer
