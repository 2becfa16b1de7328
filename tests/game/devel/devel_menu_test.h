/*
 * Builds a small developer menu in code and gives tests access to its tabs and pages. The
 * application receives the menu as a template, and after a few frames the fixture looks up the
 * menu made from it. Tabs and pages are tied together by a shared id string, while tests find tabs
 * by position and pages by type. The order in which the builder adds things is therefore part of
 * what the tests rely on.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/app.h"
#include "game/devel/devel_menu.h"
#include "game/devel/devel_menu_activator.h"
#include "game/devel/devel_menu_switch_button.h"
#include "game/devel/general_devel_menu_view_panel.h"
#include "game/devel/levels_devel_menu_view_panel.h"
#include "game/devel/rendering_devel_menu_view_panel.h"
#include "game/menus/in_game_menu.h"
#include "game/player/rig_test.h"
#include "game/widgets/cornered_background.h"
#include "game/widgets/cornered_background_button.h"

namespace Testing {

/// The application with a bare developer menu template and a player. The menu has a tab for each
/// of its three pages, and one more page that shares the rendering tab's id.
class DevelMenuTest : public RigTest {
protected:
    // The version and the template are set before the frames run, because the menu is made from
    // them during those frames. The result is dereferenced without a check, so a menu that was not
    // made ends the test run there.
    DevelMenu& MakeMenu() {
        auto& app = Spawn<App>();
        app.version = "1.2.3";
        app.develMenuPrefab = {"DevelMenu", BuildMenu};
        Step(2);
        return *Find<DevelMenu>(Include::Inactive);
    }

    // Initialised after the RigTest base and before the members of derived fixtures, which can
    // therefore count on a finished menu.
    DevelMenu& menu = MakeMenu();

    // Tabs are numbered in the order they were added: 0 is General, 1 is Levels and 2 is
    // Rendering. The index is not checked, so it must stay below 3.
    DevelMenuSwitchButton& Tab(int index) const {
        return *menu.GetObject().GetComponentsInChildren<DevelMenuSwitchButton>(
            Include::Inactive)[index];
    }
    // Finds the page by its class, even when it is hidden. The page must exist, as the result is
    // dereferenced directly.
    template <typename Panel>
    Panel& Page() const {
        return *menu.GetObject().GetComponentInChildren<Panel>(Include::Inactive);
    }
    /// "g", "l", "r" and "x" for the pages that are shown, in that order.
    std::string ShownPages() const {
        std::string shown;
        for (const auto* panel :
             menu.GetObject().GetComponentsInChildren<DevelMenuViewPanel>(Include::Inactive)) {
            // Looks at the page's own switch and not at its parents, so the chosen page is listed
            // even while the menu is closed. The object names are the letters themselves.
            if (panel->GetObject().ActiveSelf()) shown += panel->GetObject().Name();
        }
        return shown;
    }

private:
    static Ref<Label> AddLabel(Object& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<Label>();
    }

    // Wired from the inside out: the image goes into the background, the background into the
    // colour button, and that into the switch button, which carries the id.
    static void AddTab(Object& tabs, const std::string& id) {
        Object& tab = tabs.AddChild(id);
        auto& background = tab.AddComponent<CorneredBackground>();
        background.middle = tab.AddChild("Middle").AddComponent<Image>();
        auto& colours = tab.AddComponent<CorneredBackgroundButton>();
        colours.corneredBackground = background;
        auto& button = tab.AddComponent<DevelMenuSwitchButton>();
        button.buttonId = id;
        button.corneredBackgroundButton = colours;
    }

    template <typename Panel>
    static Panel& AddPage(Object& content, const std::string& name, const std::string& id) {
        auto& panel = content.AddChild(name).AddComponent<Panel>();
        // The id decides which tab shows the page, and several pages may share one.
        panel.buttonId = id;
        return panel;
    }

    static void BuildMenu(Object& root) {
        auto& inGameMenu = root.AddComponent<InGameMenu>();
        inGameMenu.isDefaultGameMenu = false;
        auto& menu = root.AddComponent<DevelMenu>();
        root.AddComponent<DevelMenuActivator>();
        Object& content = root.AddChild("Content");
        inGameMenu.content = content;
        menu.versionText = AddLabel(content, "Version");

        Object& tabs = content.AddChild("Tabs");
        // This order fixes the indices that Tab() takes.
        for (const char* id : {"General", "Levels", "Rendering"}) AddTab(tabs, id);

        auto& general = AddPage<GeneralDevelMenuViewPanel>(content, "g", "General");
        // The labels have to be assigned here, since the tests read the pages' output through
        // them.
        general.fpsText = AddLabel(general.GetObject(), "Fps");
        general.flagCollidersText = AddLabel(general.GetObject(), "Flag Colliders");
        AddPage<LevelsDevelMenuViewPanel>(content, "l", "Levels");
        auto& rendering = AddPage<RenderingDevelMenuViewPanel>(content, "r", "Rendering");
        Object& page = rendering.GetObject();
        rendering.fpsText = AddLabel(page, "Fps");
        rendering.computedRenderScaleText = AddLabel(page, "Computed");
        rendering.eyeTextureResolutionScaleText = AddLabel(page, "Eye Texture");
        rendering.renderViewportScaleText = AddLabel(page, "Viewport");
        rendering.plornRenderScaleText = AddLabel(page, "Render Scale");
        rendering.xrtDynamicResolutionText = AddLabel(page, "Dynamic");
        rendering.xrtMinDynamicResolutionScaleText = AddLabel(page, "Lower Bound");
        rendering.xrtMaxDynamicResolutionScaleText = AddLabel(page, "Upper Bound");
        rendering.disableXrtDynamicResolutionButton = page.AddChild("Disable");
        rendering.enableXrtDynamicResolutionButton = page.AddChild("Enable");
        // Minus is at index 0 and plus at index 1; the tests check the visibility of both.
        rendering.minusPlusButtons = {page.AddChild("Minus"), page.AddChild("Plus")};
        // A page of the plain base class that reuses the rendering id, so a test can see one tab
        // show two pages.
        AddPage<DevelMenuViewPanel>(content, "x", "Rendering");
    }
};

}  // namespace Testing
