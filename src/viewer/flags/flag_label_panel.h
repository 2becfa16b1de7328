#pragma once

#include "engine/ui/label.h"
#include "game/widgets/cornered_background.h"
#include "glidework/easing/float_easing.h"
#include "viewer/flags/flag_label_panel_text.h"
#include "viewer/flags/flag_line.h"
#include "viewer/flags/flag_share_links_button.h"
#include "viewer/flags/load_scene_button.h"

namespace Viewer {

/// The title of a label flag at the far end of its line. Opening widens it and brings in its text
/// part below the title; while a flag that points up is open, title and line rise until the text
/// leaves some line free below it.
class FlagLabelPanel final : public Engine::Component {
public:
    static constexpr float OpenAnimationDuration = 0.5f;
    static constexpr float CloseAnimationDuration = 0.5f;
    /// Seconds that the text takes to fade before the panel narrows.
    static constexpr float CloseDelay = 0.2f;
    static constexpr float TitleMargin = 20;  ///< Canvas units, both sides together.
    /// Canvas units of line that an open text part keeps free below it.
    static constexpr float LineBelowText = 20;
    /// The share of the remaining rise or fall closed in a second.
    static constexpr float HeightRate = 3;

    Engine::Ref<Game::CorneredBackground> corneredBackground;
    Engine::Ref<Engine::Label> labelText;
    Engine::Ref<FlagLabelPanelText> flagLabelPanelText;
    Engine::Ref<FlagLine> flagLine;
    Engine::Ref<FlagShareLinksButton> flagShareLinksButton;
    Engine::Ref<LoadSceneButton> loadSceneButton;
    /// Carries the click area that activates the flag; on while the panel is closed.
    Engine::Ref<Engine::Object> clickArea;

    /// Titles the panel, closed, at the point's full height.
    void Init(FlagPoint& flagPoint, const FlagJson* flagJson);
    /// In flag units; the panel and the line follow, risen by what the open text asks for.
    void SetNormalizedHeight(float height);
    void Open();
    void Close();
    bool Opened() const { return opened; }

    Engine::Color Color() const;
    void SetColor(Engine::Color value);

    float openedWidth = 400;  ///< Canvas units.

private:
    void Update() override;
    void UpdateHeightAddition();
    /// The far edge of the panel `height` from the point, one unit beside the line.
    void SetHeight(float height);
    void ApplyCorners(bool open) const;
    float FullHeight() const;
    void SetWidth(float width);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<FlagPoint> flagPoint;
    float closedWidth = 0;
    bool opened = false;
    Glidework::FloatEasing openCloseEasing;
    float heightAddition = 0;
    float currentHeightAddition = 0;
};

}  // namespace Viewer
