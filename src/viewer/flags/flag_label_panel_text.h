#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/widgets/cornered_background.h"
#include "glidework/easing/float_easing.h"
#include "viewer/flags/flag_click_area.h"
#include "viewer/flags/open_scene_button.h"

namespace Viewer {

class FlagPoint;

/// The text part of an open label flag, hanging below its title: the flag's text and, for a flag
/// that leads to a scene, the button that opens it. A click on it closes the flag.
class FlagLabelPanelText final : public Engine::Component, public FlagClickReceiver {
public:
    static constexpr float OpenAnimationDuration = 0.5f;
    static constexpr float CloseAnimationDuration = 0.2f;
    /// Canvas units of the container above and below the text, together.
    static constexpr float TextPadding = 30;
    /// Canvas units below the container that the open-scene button takes.
    static constexpr float ButtonRow = 55;

    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Engine::RectTransform> textRt;           ///< The text label's rectangle.
    Engine::Ref<Engine::RectTransform> textContainerRt;  ///< Around the text.
    Engine::Ref<Game::CorneredBackground> corneredBackground;
    Engine::Ref<OpenSceneButton> openSceneButton;

    /// Squares the corners toward the title and the line, shows the record's text and switches
    /// the part off.
    void Init(const FlagPoint& flagPoint, const FlagJson* flagJson);
    /// Switches it on clear and fades it in once the panel has widened to `openedWidth`.
    void Open(float openedWidth);
    /// Fades it out, then switches it off.
    void Close();
    /// Closes the flag, through the scene's flags manager.
    void OnClick() override;
    float Height() const { return rectTransform ? rectTransform->Height() : 0; }

private:
    void Update() override;
    /// As wide as the open panel and as tall as its text, with the button's row if it has one.
    void FitToText() const;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> rectTransform;
    bool opened = false;
    float openedWidth = 0;
    Glidework::FloatEasing openCloseEasing;
};

}  // namespace Viewer
