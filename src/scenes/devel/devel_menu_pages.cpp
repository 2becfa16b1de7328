/*
 * Fills the pages of the tabbed developer menu. Each builder puts one panel component on the page,
 * gives it the id of its tab, and lays out captions, values and buttons on a shared grid of rows.
 * Values and state-dependent buttons are stored in the panel's fields for it to update, and clicks
 * go straight to the panel's methods. Since the buttons subscribe to the panel, it has to be added
 * before them.
 */
#include "scenes/devel/devel_menu_pages.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/devel/general_devel_menu_view_panel.h"
#include "game/devel/levels_devel_menu_view_panel.h"
#include "game/devel/rendering_devel_menu_view_panel.h"
#include "game/networking/networking_devel_menu_view_panel.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace MenuLooks;

// In canvas units from the page's top left.
constexpr float RowHeight = 32, RowGap = 4, TextSize = 15;
// The columns are captions from 0 to 190, values from 200 to 320 and buttons from 330 to 480. A
// pair of small buttons takes 330 to 390 and 394 to 454. A change to one width means checking the
// left edges of the columns after it.
constexpr float CaptionWidth = 190, ValueLeft = 200, ValueWidth = 120;
constexpr float ButtonsLeft = 330, SmallButtonWidth = 60, ButtonWidth = 150;

// Rows count down from 0 at the page's top, so row 3 lies at y = -96. Eight rows end at 7 * 32 +
// 28 = 252, which just fits the menu's page height of 260.
void PlaceInRow(Object& object, float row, float left, Vec2 size) {
    RectOf(object).Place(Anchor::TopLeft, {left, -row * RowHeight}, size);
}

// The line is left without text: a caption sets its own at once, and a value waits for its panel.
// Its height is 28 of the row's 32, which leaves the gap between rows.
Label& AddLine(Object& page, const std::string& name, float row, float left, float width,
               Color color = Ink) {
    Label& label = AddText(page, name, {}, TextSize, color);
    label.SetAlignment(Anchor::Left);
    PlaceInRow(label.GetObject(), row, left, {width, RowHeight - RowGap});
    return label;
}

void AddCaption(Object& page, float row, const std::string& text) {
    AddLine(page, text + " Caption", row, 0, CaptionWidth, QuietInk).SetText(text);
}

// A value stands in the middle column unless `left` says otherwise; a page whose values need no
// caption puts them at 0.
Ref<Label> AddValue(Object& page, const std::string& name, float row, float left = ValueLeft) {
    return AddLine(page, name, row, left, ValueWidth);
}

// `Panel` is deduced from both the object and the method pointer, and the two must agree. A method
// that the panel merely inherits would have its base's type and fail to compile without a cast.
template <typename Panel>
Object& AddButton(Object& page, Panel& panel, void (Panel::*click)(), const std::string& name,
                  const std::string& text, float row, float left, float width) {
    // The qualified name picks the shared button of the menu looks, not this function; its label
    // is then found among its children to take the text.
    Button& button = MenuLooks::AddButton(page, name, {}, {.textSize = TextSize});
    button.GetObject().GetComponentInChildren<Label>()->SetText(text);
    PlaceInRow(button.GetObject(), row, left, {width, RowHeight - RowGap});
    button.onClick.Subscribe(&panel, click);
    return button.GetObject();
}

}  // namespace

void BuildGeneralPage(Object& page, const std::string& id) {
    auto& panel = page.AddComponent<Game::GeneralDevelMenuViewPanel>();
    panel.buttonId = id;
    panel.fpsText = AddValue(page, "Frame Rate", 0, 0);
    AddButton(page, panel, &Game::GeneralDevelMenuViewPanel::ToggleFps, "Switch Frame Rate",
              "Switch", 0, ButtonsLeft, ButtonWidth);
    panel.flagCollidersText = AddValue(page, "Flag Colliders", 1, 0);
    // This text needs more room than a value's 120 units, so it is widened to 326 and ends 4 short
    // of its switch.
    RectOf(*panel.flagCollidersText).SetWidth(ButtonsLeft - RowGap);
    AddButton(page, panel, &Game::GeneralDevelMenuViewPanel::ToggleFlagColliders,
              "Switch Flag Colliders", "Switch", 1, ButtonsLeft, ButtonWidth);
}

void BuildLevelsPage(Object& page, const std::string& id) {
    auto& panel = page.AddComponent<Game::LevelsDevelMenuViewPanel>();
    panel.buttonId = id;
    AddButton(page, panel, &Game::LevelsDevelMenuViewPanel::GalleryButtonClick, "Gallery",
              "Gallery", 0, 0, ButtonWidth);
    AddButton(page, panel, &Game::LevelsDevelMenuViewPanel::WorkshopButtonClick, "Workshop",
              "Workshop", 1, 0, ButtonWidth);
}

void BuildRenderingPage(Object& page, const std::string& id) {
    using Panel = Game::RenderingDevelMenuViewPanel;
    auto& panel = page.AddComponent<Panel>();
    panel.buttonId = id;
    // `value` is a reference to one of the panel's fields, so each call both builds a row and
    // hands its label to the panel.
    const auto row = [&](float index, const std::string& caption, Ref<Label>& value) {
        AddCaption(page, index, caption);
        value = AddValue(page, caption, index);
    };
    row(0, "Frame rate", panel.fpsText);
    row(1, "Computed scale", panel.computedRenderScaleText);
    row(2, "Eye texture scale", panel.eyeTextureResolutionScaleText);
    row(3, "Viewport scale", panel.renderViewportScaleText);
    row(4, "Render scale", panel.plornRenderScaleText);
    row(5, "Dynamic resolution", panel.xrtDynamicResolutionText);
    row(6, "Lower bound", panel.xrtMinDynamicResolutionScaleText);
    row(7, "Upper bound", panel.xrtMaxDynamicResolutionScaleText);

    const float plusLeft = ButtonsLeft + SmallButtonWidth + RowGap;
    // The names cross here: the RenderScale methods serve the viewport row, 3, and the Plorn
    // methods serve the render scale row, 4. The list keeps minus before plus, row by row.
    panel.minusPlusButtons = {
        AddButton(page, panel, &Panel::RenderScaleMinus, "Viewport Minus", "-", 3, ButtonsLeft,
                  SmallButtonWidth),
        AddButton(page, panel, &Panel::RenderScalePlus, "Viewport Plus", "+", 3, plusLeft,
                  SmallButtonWidth),
        AddButton(page, panel, &Panel::PlornMinus, "Render Scale Minus", "-", 4, ButtonsLeft,
                  SmallButtonWidth),
        AddButton(page, panel, &Panel::PlornPlus, "Render Scale Plus", "+", 4, plusLeft,
                  SmallButtonWidth),
    };
    // Enable and disable are built on the same spot in row 5, so only one of them can be of use at
    // a time; the panel gets both objects.
    panel.enableXrtDynamicResolutionButton =
        AddButton(page, panel, &Panel::EnableXrtDynamicResolution, "Enable Dynamic Resolution",
                  "Enable", 5, ButtonsLeft, ButtonWidth);
    panel.disableXrtDynamicResolutionButton =
        AddButton(page, panel, &Panel::DisableXrtDynamicResolution, "Disable Dynamic Resolution",
                  "Disable", 5, ButtonsLeft, ButtonWidth);
}

void BuildNetworkingPage(Object& page, const std::string& id) {
    using Panel = Game::Networking::NetworkingDevelMenuViewPanel;
    auto& panel = page.AddComponent<Panel>();
    panel.buttonId = id;
    AddCaption(page, 0, "Server running");
    panel.serverStatusText = AddValue(page, "Server Status", 0);
    Label& info = AddLine(page, "Server Info", 1, 0, ButtonsLeft + ButtonWidth);
    // The server's details span rows 1 and 2: 60 units high from 32 to 92, clear of the buttons
    // that start at 96.
    RectOf(info).SetHeight(2 * RowHeight - RowGap);
    panel.serverInfoText = info;
    // As with dynamic resolution, start and stop lie exactly over each other and the panel holds
    // both.
    panel.startServerButton = AddButton(page, panel, &Panel::StartServerButtonClick, "Start Server",
                                        "Start server", 3, 0, ButtonWidth);
    panel.stopServerButton = AddButton(page, panel, &Panel::StopServerButtonClick, "Stop Server",
                                       "Stop server", 3, 0, ButtonWidth);
}

}  // namespace Scenes
