#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"

namespace Engine {
class Canvas;
class Label;
class RectTransform;
}  // namespace Engine

namespace Viewer {

class SceneAnimationsManager;

/// Shows the line of a subtitle key on its own canvas while the scene's main animation plays. The
/// lines come from the scene's table for the application's locale: the text resource
/// "subtitles/" + locale, as the application gives it + "/" + scene name, whose lines read
/// "[key] text", where "#" starts a comment and the first line of a key wins. A key that the
/// table lacks shows as "[key]". The panel and its font are sized for the screen.
class SubtitlesManager final : public Engine::Component {
public:
    using Subtitles = std::map<std::string, std::string, std::less<>>;

    static constexpr float PanelMargin = 40;  ///< Canvas units left of the canvas's width.
    static constexpr float MaxPanelWidth = 1200;
    /// The font grows in a straight line with the screen's smaller side, in inches.
    static constexpr float SmallScreenInches = 3, LargeScreenInches = 12;
    static constexpr float SmallFontSize = 16, LargeFontSize = 46;

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Label> subtitleText;

    /// The live one, set when it wakes.
    static SubtitlesManager* Instance();

    /// Scales the canvas by the host's pixel ratios and reads the table of `sceneName`, which
    /// shares it with the same name ending in "_mobile".
    void Init(const std::string& sceneName);

    /// The mixer's, each evaluated frame; taken only while the main animation plays, if the scene
    /// has animations, and only when it changes. "" hides the line.
    void SetLocalizationKeyState(const std::string& localizationKey);
    const std::string& CurrentLocalizationKey() const { return currentLocalizationKeyState; }

    void ShowSubtitle(const std::string& key);
    void ShowSubtitleText(const std::string& text);
    /// Forgets the key, so that the same line shows again when it is next asked for.
    void HideSubtitle();

    /// The table of a scene; empty when the resource is missing.
    static Subtitles LoadLocalizationFromFile(const std::string& file);
    /// Adds the lines of `inputText` that `localization` does not hold yet.
    static void ParseLocalization(std::string_view inputText, Subtitles& localization);

    /// The panel's width and the font's size for the canvas as it is now.
    void AlignSize();
    void InitCanvasScale() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool CanvasShown() const;
    void SetCanvasShown(bool shown) const;

    std::string currentLocalizationKeyState;
    std::optional<Subtitles> subtitles;
    float lastCanvasWidth = 0;
    Engine::Ref<Engine::RectTransform> canvasRt;
    Engine::Ref<Engine::RectTransform> subtitleRt;
    Engine::Ref<SceneAnimationsManager> sceneAnimationsManager;
};

}  // namespace Viewer
