#include "viewer/flags/flag_share_links_button.h"

#include "engine/ui/canvas.h"
#include "viewer/app_environment.h"
#include "viewer/host/host_outbox.h"

namespace Viewer {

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
    // On a screen canvas world positions are screen pixels from the bottom left, and the page
    // counts its pixels from the top left.
    const Engine::Vec2 pixels{shareLinksPositionPoint->GetObject().Position()};
    const float screenHeight = canvas->ScaleFactor() * Engine::RectOf(canvas->GetObject()).Height();
    const float ratio = AppEnvironment::CanvasPixelRatio > 0 ? AppEnvironment::CanvasPixelRatio : 1;
    return OpenShareLinksJson{
        .x = pixels.x / ratio, .y = (screenHeight - pixels.y) / ratio, .links = flagJson->links};
}

}  // namespace Viewer
