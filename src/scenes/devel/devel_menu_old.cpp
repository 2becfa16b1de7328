/*
 * Builds a single column of five buttons with a version line under it, and wires each click to a
 * method of the one menu component on the panel. That component is made first, because the buttons
 * subscribe to it as they are built. The canvas and the labels whose text can change are then
 * stored in its fields, while the hover colours are handled here by each button's own image.
 */
#include "scenes/devel/devel_menu_old.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/devel/devel_menu_old.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

// The five rows end at 40 + 5 * 96 + 4 * 20 = 600 from the top, and the version line takes 668 to
// 720. A sixth row would span 620 to 716 and run into it, so the panel must grow with the column.
constexpr Vec2 PanelSize{560, 760};
constexpr float Margin = 40;
constexpr Vec2 ButtonSize{480, 96};
constexpr float ButtonGap = 20;
constexpr float Rounding = 24;
constexpr float TextSize = 40;  ///< From 1.5 m, a capital stands about 1.1 degrees tall.
constexpr Color Backing = Color::FromHex(0x1D242C);
constexpr Color Face = Color::FromHex(0x3A4654);
constexpr Color FaceHovered = Color::FromHex(0x526274);
constexpr Color Ink = Color::FromHex(0xF4F6F8);

Label& AddLabel(Object& parent, const std::string& name, const std::string& text) {
    auto& label = parent.AddChild(name).AddComponent<Label>();
    label.SetFontSize(TextSize);
    label.SetColor(Ink);
    label.SetAlignment(Anchor::Center);
    label.SetText(text);
    // The text is stretched over its whole button, so it has to let pointers through to the image
    // that takes them.
    label.raycastTarget = false;
    return label;
}

/// A button in the column, `row` places from the top; its label is given back for the menu to
/// write on.
template <typename Method>
Label& AddButton(Object& canvas, const std::string& name, int row, const std::string& text,
                 Game::DevelMenuOld& menu, Method method) {
    Object& object = canvas.AddChild(name);
    // Row 2 starts at 40 + 2 * (96 + 20) = 272 below the top edge; the offset is negated because y
    // grows upwards.
    const float top = Margin + static_cast<float>(row) * (ButtonSize.y + ButtonGap);
    RectOf(object).Place(Anchor::Top, {0, -top}, ButtonSize);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(Sprite::Disc());
    image.SetCornerSize(Rounding);
    image.SetColor(Face);
    Label& label = AddLabel(object, "Text", text);
    RectOf(label).Stretch();

    auto& button = object.AddComponent<Button>();
    // The handlers hold the image by reference, which works because it sits on the same object as
    // the button that calls them.
    button.onEnter.Subscribe(&image, [&image] { image.SetColor(FaceHovered); });
    button.onExit.Subscribe(&image, [&image] { image.SetColor(Face); });
    button.onClick.Subscribe(&menu, method);
    return label;
}

}  // namespace

void BuildDevelMenuOld(Object& panel, const std::string& productSite) {
    auto& menu = panel.AddComponent<Game::DevelMenuOld>();
    menu.productSite = productSite;

    Object& canvas = MenuLooks::AddPointableCanvas(panel, "Canvas", PanelSize);
    menu.content = canvas;

    MenuLooks::AddBacking(canvas, Rounding, Backing);

    using Menu = Game::DevelMenuOld;
    // The labels that show a state start empty and go to the menu to be written; buttons with a
    // fixed caption drop the returned label.
    menu.fpsText = AddButton(canvas, "Fps", 0, "", menu, &Menu::ToggleFps);
    menu.flagCollidersText =
        AddButton(canvas, "Flag Colliders", 1, "", menu, &Menu::ToggleFlagColliders);
    AddButton(canvas, "Reset Tutorial", 2, "Reset tutorial", menu,
              &Menu::ResetTutorialButtonClicked);
    AddButton(canvas, "Open Browser", 3, "Open website", menu, &Menu::OpenBrowserButtonClicked);
    menu.loggingText =
        AddButton(canvas, "App Logging", 4, "", menu, &Menu::AppLoggingButtonClicked);
    Label& version = AddLabel(canvas, "Version", "");
    RectOf(version).Place(Anchor::Bottom, {0, Margin}, {ButtonSize.x, TextSize * 1.3f});
    menu.versionText = version;
}

}  // namespace Scenes
