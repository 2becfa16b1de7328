#pragma once

#include <optional>

#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "viewer/flags/flag_button_press.h"
#include "viewer/host_records.h"

namespace Viewer {

/// A share button on a label flag's title, which this design keeps hidden. Its click asks the host
/// page to show the flag's share links beside `shareLinksPositionPoint`.
class FlagShareLinksButton final : public Engine::Component, public Engine::PressHandler {
public:
    Engine::Ref<Engine::Object> icon;  ///< The part that shrinks under a press.
    /// Where the host's list of links should stand.
    Engine::Ref<Engine::RectTransform> shareLinksPositionPoint;

    /// Keeps the record and switches the button off.
    void Init(const FlagJson* flagJson);
    /// Neither shows it: the panel never does.
    void Show() {}
    void Hide() {}

private:
    /// Where on the host's page, in its pixels from the top left, the links should stand; none
    /// without a record, its links, a canvas above or a position point.
    std::optional<OpenShareLinksJson> ShareLinks() const;
    void Update() override { iconScaleEasing.Advance(icon.Get()); }
    void OnDisable() override { iconScaleEasing.Reset(icon.Get()); }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    FlagButtonPress iconScaleEasing;
    std::optional<FlagJson> flagJson;
};

}  // namespace Viewer
