/*
 * Takes the key that the timeline's mixer sends, finds its line in the table that `Init` loaded
 * and writes it to a label, switching the canvas on for a line and off for an empty key. The
 * current key is the state that keeps a repeated request from doing the work again. `Awake` takes
 * the rectangles that the sizing needs, and `Update` sizes the panel again when the shown canvas
 * changes its width.
 */
#include "viewer/subtitles/subtitles_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_resource.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/app.h"
#include "viewer/animations/scene_animations_manager.h"
#include "viewer/app_environment.h"
#include "viewer/screen_utils.h"

namespace Viewer {
namespace {

/// A scene and its variant for small screens share one table.
constexpr std::string_view MobileSuffix = "_mobile";
/// Less than this change of width leaves the panel as it is.
constexpr float WidthTolerance = 0.01f;

Engine::Ref<SubtitlesManager> instance;

// Clamped at both ends and linear between: 7.5 inches is halfway from 3 to 12, so 16 + 0.5 * 30
// gives 31.
float FontSizeFor(float screenInches) {
    using M = SubtitlesManager;
    if (screenInches >= M::LargeScreenInches) return M::LargeFontSize;
    if (screenInches <= M::SmallScreenInches) return M::SmallFontSize;
    return M::SmallFontSize + (screenInches - M::SmallScreenInches) /
                                  (M::LargeScreenInches - M::SmallScreenInches) *
                                  (M::LargeFontSize - M::SmallFontSize);
}

}  // namespace

SubtitlesManager* SubtitlesManager::Instance() { return instance.Get(); }

void SubtitlesManager::Awake() {
    instance = this;
    if (subtitleText) subtitleText->SetText("");
    SetCanvasShown(false);
    // Taken, or made, before the canvas and the label wake, which may come after this.
    if (canvas) canvasRt = Engine::RectOf(*canvas);
    if (subtitleText) subtitleRt = Engine::RectOf(*subtitleText);
    AlignSize();
}

void SubtitlesManager::OnDestroy() {
    // Another manager may have woken since and taken the place, which must then stay its own.
    if (instance.Get() == this) instance = nullptr;
}

void SubtitlesManager::Init(const std::string& sceneName) {
    InitCanvasScale();
    std::string_view name = sceneName;
    // "hall_mobile" thus reads the table of "hall".
    if (name.ends_with(MobileSuffix)) name.remove_suffix(MobileSuffix.size());
    subtitles = LoadLocalizationFromFile(std::string(name));
}

void SubtitlesManager::InitCanvasScale() const {
    if (canvas) {
        canvas->SetScaleFactor(AppEnvironment::DevicePixelRatio * AppEnvironment::CanvasPixelRatio);
    }
}

SubtitlesManager::Subtitles SubtitlesManager::LoadLocalizationFromFile(const std::string& file) {
    Subtitles table;
    const Game::App* app = Game::App::Instance();
    const std::string locale = app ? app->Locale() : std::string();
    if (const auto text = Engine::LoadTextResource("subtitles/" + locale + "/" + file)) {
        ParseLocalization(*text, table);
    }
    return table;
}

void SubtitlesManager::SetLocalizationKeyState(const std::string& localizationKey) {
    if (!sceneAnimationsManager) sceneAnimationsManager = SceneAnimationsManager::Instance();
    if (sceneAnimationsManager) {
        // A request dropped here leaves the stored key and the shown line as they are, so a
        // changed key still counts as new once the animation plays again.
        const SceneAnimation* selected = sceneAnimationsManager->SelectedAnimation();
        if (!selected || !selected->IsPlaying()) return;
    }
    // The mixer repeats its key frame after frame; only a change goes further.
    if (localizationKey == currentLocalizationKeyState) return;
    currentLocalizationKeyState = localizationKey;
    if (localizationKey.empty()) {
        HideSubtitle();
    } else {
        ShowSubtitle(localizationKey);
    }
}

void SubtitlesManager::ShowSubtitle(const std::string& key) {
    // Before `Init` there is no table. The default iterator only fills the place, as the test of
    // `subtitles` below comes before any comparison with it.
    const auto found = subtitles ? subtitles->find(key) : Subtitles::const_iterator{};
    ShowSubtitleText(subtitles && found != subtitles->end() ? found->second : "[" + key + "]");
}

void SubtitlesManager::ShowSubtitleText(const std::string& text) {
    if (subtitleText) subtitleText->SetText(text);
    if (CanvasShown()) return;
    SetCanvasShown(true);
    // `Update` ignores the width while the canvas is hidden, so a resize from that time is caught
    // up here.
    AlignSize();
}

void SubtitlesManager::HideSubtitle() {
    currentLocalizationKeyState.clear();
    SetCanvasShown(false);
}

void SubtitlesManager::Update() {
    if (CanvasShown() && canvasRt &&
        std::abs(canvasRt->Width() - lastCanvasWidth) > WidthTolerance) {
        AlignSize();
    }
}

void SubtitlesManager::AlignSize() {
    if (!canvasRt) return;
    const Engine::Vec2 size = canvasRt->Size();
    lastCanvasWidth = size.x;
    // A canvas not yet fitted to its screen may be narrower than the margins.
    const float width = std::max(0.0f, std::floor(size.x) - PanelMargin);
    if (subtitleRt) subtitleRt->SetWidth(std::min(width, MaxPanelWidth));
    const float dpi = ScreenUtils::Dpi();
    // A canvas of 1920 by 1080 at 96 dpi measures 20 by 11.25 inches; the smaller side gives a
    // font of 43.5, while the panel stops at 1200.
    const float inches = std::min(std::floor(size.x) / dpi, std::floor(size.y) / dpi);
    if (subtitleText) subtitleText->SetFontSize(FontSizeFor(inches));
}

bool SubtitlesManager::CanvasShown() const { return canvas && canvas->GetObject().ActiveSelf(); }

void SubtitlesManager::SetCanvasShown(bool shown) const {
    if (canvas && canvas->GetObject().ActiveSelf() != shown) canvas->GetObject().SetActive(shown);
}

}  // namespace Viewer
