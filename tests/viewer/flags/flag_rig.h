/*
 * Builds by hand the world that the flag tests share: a screen, a camera, points, walls that hide
 * flags, and a manager with a complete flag template. A test adds its points first and then calls
 * MakeManager, which hands over the camera and runs the frame on which the flags are made from
 * BuildFlag. From then on FlagOf leads from a point to the flag made for it. The destructor
 * restores the static settings that tests change.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/world_test.h"
#include "viewer/app_environment.h"
#include "viewer/flags/circle_flag.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/flags/label_flag.h"
#include "viewer/screen_utils.h"

namespace Viewer::Testing {

/// A desk screen of 1280 by 720 pixels at 96 dots an inch, a camera at the origin looking along
/// +z, and a flags manager whose template has both views with the parts that they drive.
class FlagRig : public ::Testing::WorldTest {
protected:
    // Label tests count with this: a line of 100 units less a title of 40 leaves 60 units below
    // the title.
    static constexpr float TitleHeight = 40;

    FlagRig() {
        Engine::Use<Engine::Screen>().size = {1280, 720};
        // Off every flag: they are made at the bottom left and stand about the middle.
        Engine::Use<Engine::Input>().ReportMouse({1270, 710});
        // The object already exists here, because member initialisers run before the constructor's
        // body.
        cameraObject.AddComponent<Engine::Camera>();
    }

    ~FlagRig() override {
        // These are statics, so a value set by one test would reach the next one if it were not
        // put back.
        AppEnvironment::IsMobile = false;
        AppEnvironment::DisableDesktopFlags = false;
        AppEnvironment::DisableDesktopFlagDetail = false;
        ScreenUtils::ForcedDpi = 0;
    }

    /// A point at `position`, with no view of its own.
    FlagPoint& AddPoint(const std::string& id, Engine::Vec3 position,
                        FlagDirection direction = FlagDirection::TopRight) {
        // The id names both the object and the flag. It need not be unique: tests give two points
        // one id and tell their flags apart by the point's address.
        Engine::Object& object = Engine::CreateObject(id);
        object.SetPosition(position);
        auto& point = object.AddComponent<FlagPoint>();
        point.flagId = id;
        point.direction = direction;
        return point;
    }

    /// A box of the layer that hides flags.
    Engine::BoxCollider& AddWall(Engine::Vec3 at) {
        // The box is one unit wide and centred on `at`. To hide a point from the camera at the
        // origin it must lie on the line between them: for a point at {-3, 0, 10}, {-1.5, 0, 5} is
        // halfway.
        Engine::Object& object = Engine::CreateObject("Wall");
        object.SetLayer(Engine::Layer::Named(Flag::RaycastLayer));
        object.SetPosition(at);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.size = Engine::Vec3{1};
        return box;
    }

    /// The manager, on its first frame made and placed, following the camera.
    FlagsManager& MakeManager() {
        Engine::Object& object = Engine::CreateObject("Flags", [](Engine::Object& flags) {
            auto& manager = flags.AddComponent<FlagsManager>();
            manager.flagPrefab = {"Flag", BuildFlag};
            flags.AddChild("Canvas").AddComponent<Engine::Canvas>(Engine::Canvas::Space::Screen);
        });
        FlagsManager& manager = *object.GetComponent<FlagsManager>();
        // Comes before the step so that the first frame has a camera to place and hide the flags
        // by. Without one they would be made but left where the template puts them.
        manager.Init(cameraObject.GetComponent<Engine::Camera>());
        Step();
        return manager;
    }

    // Static because the callbacks that name it as the template capture nothing, so they have no
    // rig to call it on.
    static void BuildFlag(Engine::Object& object) {
        RectOf(object).Place(Engine::Anchor::BottomLeft, {0, 0}, {0, 0});
        auto& flag = object.AddComponent<Flag>();
        flag.circleFlag = AddCircle(object.AddChild("Circle View"));
        flag.labelFlag = AddLabel(object.AddChild("Label View"));
    }

    static FlagCircleGraphics& AddGraphics(Engine::Object& object) {
        object.AddComponent<Engine::Image>();
        auto& graphics = object.AddComponent<FlagCircleGraphics>();
        graphics.defaultSprite = Engine::Sprite::FromShape("plain", [](Engine::Vec2) { return 0; });
        graphics.sceneSprite = Engine::Sprite::FromShape("scene", [](Engine::Vec2) { return 0; });
        graphics.selectedSprite = Engine::Sprite::Disc();
        return graphics;
    }

    static Engine::Image& AddMiddle(Engine::Object& parent) {
        return parent.AddChild("Middle").AddComponent<Engine::Image>();
    }

    // Makes a bare text label. The overload without a name builds the whole label view.
    static Engine::Label& AddLabel(Engine::Object& parent, const std::string& name) {
        return parent.AddChild(name).AddComponent<Engine::Label>();
    }

    static CircleFlag& AddCircle(Engine::Object& object) {
        auto& view = object.AddComponent<CircleFlag>();
        Engine::Object& icon = object.AddChild("Icon");
        RectOf(icon).SetSizeDelta({30, 30});
        view.flagCircleGraphics = AddGraphics(icon);
        // No receiver is set here or on the title's click area below; only the text's click area
        // gets one from the rig.
        icon.AddComponent<FlagClickArea>();
        Engine::Object& hover = object.AddChild("Hover Title");
        auto& title = hover.AddComponent<CircleFlagLabel>();
        title.labelText = AddLabel(hover, "Title");
        view.circleFlagLabel = title;
        return view;
    }

    static LabelFlag& AddLabel(Engine::Object& object) {
        auto& view = object.AddComponent<LabelFlag>();
        Engine::Object& line = object.AddChild("Line");
        line.AddComponent<Engine::Image>();
        view.flagLine = line.AddComponent<FlagLine>();
        Engine::Object& panelObject = object.AddChild("Panel");
        RectOf(panelObject).SetSizeDelta({0, TitleHeight});
        auto& panel = panelObject.AddComponent<FlagLabelPanel>();
        panel.corneredBackground = panelObject.AddComponent<Game::CorneredBackground>();
        panel.corneredBackground->middle = AddMiddle(panelObject);
        panel.labelText = AddLabel(panelObject, "Title");
        // The panel and the view share one line object, so a change of height or colour made
        // through either is seen by both.
        panel.flagLine = view.flagLine;

        Engine::Object& textObject = panelObject.AddChild("Text");
        auto& text = textObject.AddComponent<FlagLabelPanelText>();
        Engine::Object& container = textObject.AddChild("Container");
        text.textContainerRt = RectOf(container);
        Engine::Label& content = AddLabel(container, "Content");
        // The height follows from the words, so flags with equal texts can be compared by height.
        content.SetFitHeight(true);
        text.contentText = content;
        text.textRt = RectOf(content);
        text.openSceneButton = textObject.AddChild("Open Scene").AddComponent<OpenSceneButton>();
        // The text receives its own clicks, which is how a click on an open text closes the flag.
        textObject.AddComponent<FlagClickArea>().clickReceiver = textObject;
        panel.flagLabelPanelText = text;

        Engine::Object& clickArea = panelObject.AddChild("Click Area");
        clickArea.AddComponent<FlagClickArea>();
        // The panel holds the object and not the component, since the whole object is switched off
        // while the flag is open.
        panel.clickArea = clickArea;
        view.flagLabelPanel = panel;
        return view;
    }

    // Inactive flags are searched too, because a hidden flag is one whose object is switched off.
    // Throws when the point has no flag, as before the manager's first frame.
    static Flag& FlagOf(const FlagPoint& point) {
        for (Flag* flag : Engine::FindAll<Flag>(Engine::Include::Inactive)) {
            if (flag->GetFlagPoint() == &point) return *flag;
        }
        throw std::runtime_error("no flag for " + point.flagId);
    }

    Engine::Object& cameraObject = Engine::CreateObject("Camera");
};

}  // namespace Viewer::Testing
