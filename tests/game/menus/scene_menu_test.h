/*
 * Builds in code what the scene menu tests need: a menu template given to the application, and
 * levels whose locations and categories the tests choose. The constructor sets up the application
 * first, because the menu of a level comes from its template. `MakeLevel` then lays out the
 * locations, adds the configuration and steps until the menu is there. The small readers lead from
 * that menu to the parts that tests look at, and the private builders assemble the template from
 * bare objects without artwork or layout.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"
#include "game/core/app.h"
#include "game/core/video_loader.h"
#include "game/menus/category_button.h"
#include "game/menus/category_buttons_list.h"
#include "game/menus/locations_viewer.h"
#include "game/menus/locations_viewer_image.h"
#include "game/menus/locations_viewer_points.h"
#include "game/menus/scene_location.h"
#include "game/menus/scene_menu.h"
#include "game/menus/scene_menu_activator.h"
#include "game/menus/scene_menu_config.h"
#include "game/player/rig_test.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/cornered_background.h"
#include "game/widgets/cornered_background_button.h"

namespace Testing {

/// The application with a bare scene menu template, the video loader and a player; and a level
/// whose menu configuration lists `categories`, made by `MakeLevel`.
class SceneMenuTest : public RigTest {
protected:
    // One location to be made; left out, the position is the origin and the location is active.
    struct Planned {
        std::string category;
        std::string name;
        Vec3 at{0};
        bool active = true;
    };

    SceneMenuTest() {
        // The template is a name with the function that fills its root object.
        Spawn<App>().sceneMenuPrefab = {"SceneMenu", BuildMenu};
        Spawn<VideoLoader>();
    }

    /// The level's locations, each with a picture of its own, and its menu once it has started.
    SceneMenu& MakeLevel(std::vector<std::string> categories, const std::vector<Planned>& plan) {
        Object& root = CreateObject("Locations");
        for (const Planned& planned : plan) {
            Object& spot = root.AddChild(planned.name);
            spot.SetPosition(planned.at);
            spot.AddComponent<LocationTarget>();
            auto& location = spot.AddComponent<SceneLocation>();
            location.locationCategory = planned.category;
            location.locationName = planned.name;
            // The shape itself does not matter. A sprite made for each location lets tests tell by
            // pointer which picture is on show.
            location.locationImage = Sprite::FromShape(planned.name, [](Vec2) { return -1.0f; });
            // Switched off after its components are set, so an inactive location differs from the
            // others in nothing else.
            spot.SetActive(planned.active);
        }
        // Added after the spots, so that they are complete whenever the configuration looks for
        // them.
        root.AddComponent<SceneMenuConfig>().locationCategories = std::move(categories);
        // The menu appears during these steps, and only with an application present; the result is
        // dereferenced, so a test that removes the application has to build its level by hand.
        Step(2);
        return *Find<SceneMenu>();
    }

    static LocationsViewer& Viewer(const SceneMenu& menu) { return *menu.locationsViewer; }
    static LocationsViewerImage& Picture(const SceneMenu& menu) {
        return *menu.locationsViewer->locationsViewerImage;
    }
    static std::string Subtitle(const SceneMenu& menu) {
        return menu.locationsViewer->subtitleText->Text();
    }
    // Reads the object's own switch and not its parents', so a part can count as shown while the
    // menu around it is closed.
    static bool Shown(const Ref<Object>& object) { return object->ActiveSelf(); }

private:
    // The label sits on the returned object itself, so callers can use the object as a button and
    // fetch its caption with `GetComponent`.
    static Object& AddLabelled(Object& parent, const std::string& name) {
        Object& object = parent.AddChild(name);
        object.AddComponent<Label>();
        return object;
    }

    // The button reaches its colours through `colours`, which in turn paints `background`; tests
    // read the lit category from the colour's alpha.
    static void BuildCategoryButton(Object& root) {
        auto& background = root.AddComponent<CorneredBackground>();
        background.middle = root.AddChild("Middle").AddComponent<Image>();
        auto& colours = root.AddComponent<CorneredBackgroundButton>();
        colours.corneredBackground = background;
        auto& button = root.AddComponent<CategoryButton>();
        button.corneredBackgroundButton = colours;
        button.labelText = AddLabelled(root, "Text").GetComponent<Label>();
    }

    static void BuildDot(Object& root) { root.AddComponent<Image>(); }

    static LocationsViewer& BuildViewer(Object& root) {
        auto& viewer = root.AddComponent<LocationsViewer>();
        // These are bare objects: tests call the viewer's click methods themselves and look only
        // at whether the buttons are active.
        viewer.prevButton = root.AddChild("Previous");
        viewer.nextButton = root.AddChild("Next");
        viewer.jumpButton = root.AddChild("Jump");
        viewer.titleText = AddLabelled(root, "Title").GetComponent<Label>();
        viewer.subtitleText = AddLabelled(root, "Subtitle").GetComponent<Label>();

        Object& frame = root.AddChild("Picture");
        auto& picture = frame.AddComponent<LocationsViewerImage>();
        // Both pictures hang under one container, so a slide moves the pair by changing a single
        // position, the one that tests read.
        Object& container = frame.AddChild("Container");
        picture.container = RectOf(container);
        picture.leftImage = container.AddChild("Left").AddComponent<Image>();
        picture.rightImage = container.AddChild("Right").AddComponent<Image>();
        viewer.locationsViewerImage = picture;

        Object& dots = root.AddChild("Points");
        auto& points = dots.AddComponent<LocationsViewerPoints>();
        // The template for dots lives under the same object as the list, so hiding that object
        // hides them together.
        points.pointPrefab = dots.AddChild("Point", BuildDot).GetComponent<Image>();
        viewer.locationsViewerPoints = points;
        return viewer;
    }

    static TutorialUI& BuildTutorial(Object& root) {
        auto& tutorial = root.AddComponent<TutorialUI>();
        auto& player = root.AddComponent<VideoPlayer>();
        // The video is drawn into a texture of its own, made anew for each menu built.
        player.targetTexture = std::make_shared<RenderTexture>();
        tutorial.videoPlayer = player;
        tutorial.audioSource = root.AddComponent<AudioSource>();
        tutorial.videoImage = root.AddChild("Video").AddComponent<RawImage>();
        tutorial.unavailableText = AddLabelled(root, "Unavailable").GetComponent<Label>();
        return tutorial;
    }

    // `InGameMenu` and `SceneMenu` share the root, so tests can get from one to the other with
    // `GetComponent`. What opening and closing switches is the child "Content".
    static void BuildMenu(Object& root) {
        auto& inGameMenu = root.AddComponent<InGameMenu>();
        auto& menu = root.AddComponent<SceneMenu>();
        root.AddComponent<SceneMenuActivator>();
        Object& content = root.AddChild("Content");
        inGameMenu.content = content;

        // The body and the tutorial are siblings under the content, so the body can be hidden
        // while the tutorial plays.
        Object& body = content.AddChild("Menu");
        menu.menuUIGameObject = body;
        Object& categories = body.AddChild("Categories");
        auto& list = categories.AddComponent<CategoryButtonsList>();
        list.categoryButtonPrefab = categories.AddChild("Category Button", BuildCategoryButton)
                                        .GetComponent<CategoryButton>();
        menu.categoryButtonsList = list;
        menu.exitControls = body.AddChild("Exit");
        menu.locationsViewer = BuildViewer(body.AddChild("Locations"));

        menu.tutorialUI = BuildTutorial(content.AddChild("Tutorial"));
        // Both tutorial buttons hang from the content and not from the body, so the closing one
        // stays visible while the body is hidden.
        menu.openTutorialButton = content.AddChild("Tutorial Button");
        Object& close = AddLabelled(content, "Close Tutorial Button");
        menu.closeTutorialButton = close;
        menu.closeTutorialButtonText = close.GetComponent<Label>();
    }
};

}  // namespace Testing
