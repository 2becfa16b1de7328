/*
 * Assembles the tabbed developer menu when its template is built. The root carries the menu
 * components and a child with the HTTP server; the canvas below holds the header, a strip of tabs
 * and a stack of pages. One loop makes each tab together with its page and gives both the same id,
 * which is what links a click on a tab to the page's panel. The page contents come from the page
 * builders.
 */
#include "scenes/devel/devel_menu_template.h"

#include "engine/assets/catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/devel/devel_menu.h"
#include "game/devel/devel_menu_activator.h"
#include "game/devel/devel_menu_switch_button.h"
#include "game/menus/in_game_menu.h"
#include "game/networking/simple_http_server.h"
#include "game/widgets/cornered_background_button.h"
#include "scenes/devel/devel_menu_pages.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace MenuLooks;

// In millimetres of canvas, as the scene menu.
constexpr Vec2 PanelSize{520, 380};
constexpr float Padding = 14, Rounding = 24;
constexpr float HeaderHeight = 40, HeadingSize = 22, VersionSize = 14, VersionWidth = 200;
// Everything is stacked down from the top: tabs at 14 + 40 + 6 = 60, pages at 60 + 34 + 12 = 106.
// The pages get what is left, 492 by 260, so a taller header or tab shrinks them, and the
// rendering page needs 252.
constexpr float TabsTop = Padding + HeaderHeight + 6;
constexpr float TabHeight = 34, TabGap = 8, TabBorder = 8, TabTextSize = 16;
constexpr float PagesTop = TabsTop + TabHeight + 12;
constexpr Vec2 PageSize{PanelSize.x - 2 * Padding, PanelSize.y - PagesTop - Padding};

void AddTab(Object& tabs, int index, const std::string& id) {
    // Four tabs and the three gaps between them fill the page's width: (492 - 3 * 8) / 4 = 117, so
    // they start at 0, 125, 250 and 375. A fifth tab needs both numbers changed.
    const float width = (PageSize.x - 3 * TabGap) / 4;
    Object& tab = tabs.AddChild(id + " Tab");
    RectOf(tab).Place(Anchor::TopLeft, {static_cast<float>(index) * (width + TabGap), 0},
                      {width, TabHeight});
    // The background must be there before the colouring component, which looks it up on the same
    // object just below.
    AddCorneredBackground(tab, TabBorder);
    auto& colours = tab.AddComponent<Game::CorneredBackgroundButton>();
    colours.corneredBackground = tab.GetComponent<Game::CorneredBackground>();
    auto& button = tab.AddComponent<Game::DevelMenuSwitchButton>();
    button.buttonId = id;
    button.corneredBackgroundButton = colours;

    Label& label = AddText(tab, "Text", {}, TabTextSize);
    label.SetText(id);
    label.SetBold(true);
    RectOf(label).Stretch({6, 0});
    // The pieces let pointers through; this takes them for the tab.
    tab.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    tab.AddComponent<Button>().onClick.Subscribe(&button, &Game::DevelMenuSwitchButton::OnClick);
}

void AddHeader(Object& canvas, Game::DevelMenu& menu) {
    Label& heading = AddText(canvas, "Heading", {}, HeadingSize);
    heading.SetText("Developer");
    heading.SetBold(true);
    heading.SetAlignment(Anchor::Left);
    RectOf(heading).Place(Anchor::TopLeft, {Padding + 4, -Padding},
                          {PageSize.x - VersionWidth, HeaderHeight});
    Label& version = AddText(canvas, "Version", {}, VersionSize, QuietInk);
    version.SetAlignment(Anchor::Right);
    RectOf(version).Place(Anchor::TopRight, {-Padding - 4, -Padding}, {VersionWidth, HeaderHeight});
    menu.versionText = version;
}

void BuildDevelMenu(Object& root, int httpPort) {
    auto& inGameMenu = root.AddComponent<Game::InGameMenu>();
    // Hidden: neither the Start button nor a single pose opens it, only its activator.
    inGameMenu.isDefaultGameMenu = false;
    auto& menu = root.AddComponent<Game::DevelMenu>();
    root.AddComponent<Game::DevelMenuActivator>();
    MenuLooks::AddMenuSounds(root, inGameMenu);
    // Made once a run with the menu; it keeps itself across scenes, off until its page starts it.
    root.AddChild("HTTP Server").AddComponent<Game::Networking::SimpleHttpServer>().port = httpPort;

    Object& canvas = AddPointableCanvas(root, "Content", PanelSize);
    // The in-game menu is given the canvas as its content, not the root, so the menu components
    // and the server sit outside what it is given.
    inGameMenu.content = canvas;
    auto& backing = canvas.AddComponent<Image>();
    backing.SetSprite(Sprite::Disc());
    backing.SetCornerSize(Rounding);
    backing.SetColor(Panel);

    AddHeader(canvas, menu);
    Object& tabs = canvas.AddChild("Tabs");
    RectOf(tabs).Place(Anchor::TopLeft, {Padding, -TabsTop}, {PageSize.x, TabHeight});
    Object& pages = canvas.AddChild("Pages");
    RectOf(pages).Place(Anchor::TopLeft, {Padding, -PagesTop}, PageSize);
    int index = 0;
    // The first entry spells out the pair so that the list's type can be deduced from it; the
    // others are converted to that type. The order here is the order of the tabs from left to
    // right.
    for (const auto& [id, build] : {std::pair{"General", &BuildGeneralPage},
                                    {"Levels", &BuildLevelsPage},
                                    {"Rendering", &BuildRenderingPage},
                                    {"Networking", &BuildNetworkingPage}}) {
        AddTab(tabs, index++, id);
        Object& page = pages.AddChild(id);
        // All the pages fill the same rectangle, one over another. Which one shows is not decided
        // here.
        RectOf(page).Stretch();
        build(page, id);
    }
}

}  // namespace

Template DevelMenuTemplate(int httpPort) {
    // The port is captured by value, because the builder runs after this function has returned.
    return {"DevelMenu", [httpPort](Object& root) { BuildDevelMenu(root, httpPort); }};
}

}  // namespace Scenes
