/*
 * Hangs five wall panels and holds the node lookup that the lab's other stations use too. Four of
 * the panels go through one helper, which makes a child of the root, gives it the node's pose if
 * there is one, and builds the canvas for texts and buttons. Trial components sit on the panel,
 * reached as the canvas's parent, except the room test, which has an object of its own. Button
 * handlers refer to these components, so they must live as long as the buttons do.
 */
#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/devel/devel_test.h"
#include "game/devel/lab_markers.h"
#include "game/devel/pose_info_table.h"
#include "game/devel/room_test.h"
#include "scenes/devel/devel_menu_old.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/lab/lab_panel.h"
#include "scenes/lab/lab_stations.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr float Inner = 2 * LabPanel::Margin;
constexpr float HelpHeight = 100;
constexpr const char* LogLine = "Hello from the lab";

/// A panel hung at the node `node`, or at the root's origin when there is none.
Object& WallPanel(Object& root, Object& hall, const std::string& node, const std::string& name,
                  const std::string& title, Vec2 size) {
    Object& panel = root.AddChild(name);
    if (const Object* place = LabPlace(hall, node)) panel.SetWorldPose(place->WorldPose());
    return LabPanel::Build(panel, title, size);
}

void AddPoseBoard(Object& root, Object& hall) {
    constexpr Vec2 Size{900, 640};
    Object& canvas = WallPanel(root, hall, "pose_board", "Pose Info Table", "Hand poses", Size);
    auto& table = canvas.Parent()->AddComponent<Game::PoseInfoTable>();
    // Two columns and three margins fill the width: (900 - 108) / 2 = 396 each. The height is 640
    // - 125.6 - 40 = 474.4, which keeps 40 free at the bottom.
    const Vec2 column{(Size.x - 3 * LabPanel::Margin) / 2, Size.y - LabPanel::BelowTitle - 40};
    // Half a column and half the gap: 216 puts the left column from -414 to -18 and the right one
    // from 18 to 414, each 36 from its edge of the panel.
    const float offset = (column.x + LabPanel::Margin) / 2;
    Label& left =
        LabPanel::AddText(canvas, "Left Hand", "Left Hand:\n\n", LabPanel::BelowTitle, column);
    Label& right =
        LabPanel::AddText(canvas, "Right Hand", "Right Hand:\n\n", LabPanel::BelowTitle, column);
    // AddText has centred both labels on the panel, one over the other, so they are moved apart
    // here.
    RectOf(left).Place(Anchor::Top, {-offset, -LabPanel::BelowTitle}, column);
    RectOf(right).Place(Anchor::Top, {offset, -LabPanel::BelowTitle}, column);
    table.leftHandText = left;
    table.rightHandText = right;
}

void AddRayTarget(Object& root, Object& hall) {
    constexpr Vec2 Size{700, 420};
    Object& canvas = WallPanel(root, hall, "ray_target", "Ray Target", "Ray target", Size);
    canvas.Parent()->AddComponent<Game::RayTest>();
    LabPanel::AddText(canvas, "Help",
                      "Point a ray at the button: it lights while the ray is on it.",
                      LabPanel::BelowTitle, {Size.x - Inner, HelpHeight});
    LabPanel::AddButton(canvas, "Ray Button", "Hover me", LabPanel::BelowTitle + HelpHeight + 40);
}

void AddDevelTestPanel(Object& root, Object& hall, std::shared_ptr<AudioClip> robotSpeech) {
    constexpr Vec2 Size{760, 520};
    Object& canvas =
        WallPanel(root, hall, "devel_test_panel", "Devel Test", "Robot and scenes", Size);
    auto& test = canvas.Parent()->AddComponent<Game::DevelTest>();
    test.robotSpeech = std::move(robotSpeech);
    LabPanel::AddText(canvas, "Help", "The robot speaks 3 s after the lab opens.",
                      LabPanel::BelowTitle, {Size.x - Inner, HelpHeight});
    // The first button reaches from 245.6 to 329.6 and the second from 353.6 to 437.6, within the
    // panel's 520.
    float top = LabPanel::BelowTitle + HelpHeight + 20;
    LabPanel::AddButton(canvas, "Teleport Selected", "Back to the gallery", top)
        .onClick.Subscribe(&test, &Game::DevelTest::TeleportSelected);
    top += LabPanel::ButtonHeight + 24;
    LabPanel::AddButton(canvas, "Log Message", "Write a line to the log", top)
        .onClick.Subscribe(&test, [&test] { test.LogMessage(LogLine); });
}

void AddRoomTestPanel(Object& root, Object& hall) {
    constexpr Vec2 Size{760, 420};
    Object& canvas =
        WallPanel(root, hall, "room_test_panel", "Room Test Panel", "Additive scene load", Size);
    LabPanel::AddText(canvas, "Help",
                      std::string{"Loads "} + Game::RoomTest::SceneLabel +
                          " beside the lab, 2 s after the press.",
                      LabPanel::BelowTitle, {Size.x - Inner, HelpHeight});
    Object& tester = root.AddChild("Room Test");
    // Made inactive before the component is added, so the test waits for the press that activates
    // it. A press while it is active leaves it as it is.
    tester.SetActive(false);
    tester.AddComponent<Game::RoomTest>();
    LabPanel::AddButton(canvas, "Start Room Test", "Start the load",
                        LabPanel::BelowTitle + HelpHeight + 20)
        .onClick.Subscribe(&tester, [&tester] { tester.SetActive(true); });
}

void AddOldDevelMenu(Object& root, Object& hall, const std::string& productSite) {
    Object& panel = root.AddChild("Old Devel Menu");
    if (const Object* place = LabPlace(hall, "devel_menu_old")) {
        panel.SetWorldPose(place->WorldPose());
    }
    BuildDevelMenuOld(panel, productSite);
    // The panel hides itself until it is called up, so a sign below says how.
    Object& sign = panel.AddChild("Sign");
    // The sign is 0.26 high, so it spans 0.4 to 0.66 below the panel's origin; as the panel's
    // child it follows the panel's pose.
    sign.SetLocalPosition({0, -0.53f, 0});
    constexpr Vec2 SignSize{760, 260};
    Object& canvas = LabPanel::Build(sign, "Older developer panel", SignSize);
    LabPanel::AddText(canvas, "Help", "Show Scissors with both hands here to open or close it.",
                      LabPanel::BelowTitle, {SignSize.x - Inner, 90});
}

}  // namespace

Object* LabPlace(Object& hall, std::string_view name) {
    // Null is an ordinary answer here, so a caller must test the result before using it.
    Object* place = FindBelow(hall, name);
    if (!place) Log::Warning("Lab: the room has no place '{}'", name);
    return place;
}

void AddWallPanels(Object& root, Object& hall, std::shared_ptr<AudioClip> robotSpeech,
                   const std::string& productSite) {
    AddPoseBoard(root, hall);
    AddRayTarget(root, hall);
    // The clip's pointer is moved away here, so nothing after this line may use `robotSpeech`.
    AddDevelTestPanel(root, hall, std::move(robotSpeech));
    AddRoomTestPanel(root, hall);
    AddOldDevelMenu(root, hall, productSite);
}

}  // namespace Scenes
