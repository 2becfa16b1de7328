/*
 * Builds the gallery's robot tour under one root and wires its parts together. The clips and
 * sequences are looked up by name in files that were read beforehand, so the names in `Fill` have
 * to match those read in tutorial_files.cpp. The tour waits on a switched-off object, and the gate
 * gets that object and the room.
 */
#include "scenes/tutorial/gallery_tutorial.h"

#include "engine/math/rotation.h"
#include "engine/scene/object.h"
#include "game/gallery/gallery_room.h"
#include "game/robot/robot_location.h"
#include "game/tutorial/gallery_tutorial_gate.h"
#include "game/tutorial/robot_gallery_room_tutorial.h"
#include "scenes/tutorial/robot_video_panel.h"

namespace Scenes {
namespace {

using namespace Engine;

/// Where the robot greets the user: ahead of the start and a little to its right, in the start's
/// space, so that it is seen at once and does not stand in the way.
constexpr Vec3 GreetingOffset{0.8f, 0, 2.2f};

// A name that was not read gives null and no error, so a misspelt name here shows up only as a
// field without its clip or pictures.
void Fill(Robot::RobotGalleryRoomTutorial& tour, const TutorialFiles& files) {
    tour.tutUvodPozdrav = files.Clip("greeting");
    tour.tutUvodRuce = files.Clip("controls_hands");
    tour.tutUvodOvladace = files.Clip("controls_controllers");
    tour.tutTeleportRuce = files.Clip("teleport_hands");
    tour.tutTeleportOvladace = files.Clip("teleport_controllers");
    tour.tutTeleportRuceVideo = files.Video("teleport_hands");
    tour.tutTeleportOvladaceVideo = files.Video("teleport_controllers");
    tour.tutTeleportUspech = files.Clip("teleport_success");
    tour.tutTeleportNeuspech = files.Clip("teleport_fail");
    tour.tutMenuRuce = files.Clip("menu_hands");
    tour.tutMenuOvladace = files.Clip("menu_controllers");
    tour.tutMenuRuceVideo = files.Video("menu_hands");
    tour.tutMenuOvladaceVideo = files.Video("menu_controllers");
    tour.tutStoly = files.Clip("tables");
    tour.tutStolyVlajkyRuce = files.Clip("table_flags_hands");
    tour.tutStolyVlajkyOvladace = files.Clip("table_flags_controllers");
}

}  // namespace

Robot::RobotLocation& AddGalleryTutorial(Object& root, const TutorialFiles& files,
                                         Game::GalleryRoom& room, const SpotPlan& start) {
    Object& spot = root.AddChild("Robot Greeting Spot");
    // The offset turns with the start, so the robot keeps its place relative to the user's view:
    // about 2.3 m away and some 20° to the side, whatever the yaw.
    spot.SetLocalPosition(start.position + Yaw(start.yaw) * GreetingOffset);
    auto& greeting = spot.AddComponent<Robot::RobotLocation>();

    BuildRobotVideoPanel(root.AddChild("Robot Video Panel"));

    Object& tourObject = root.AddChild("Robot Tour");
    // Switched off before the component is added, so that the tour is not on an active object
    // while its fields are still empty.
    tourObject.SetActive(false);
    auto& tour = tourObject.AddComponent<Robot::RobotGalleryRoomTutorial>();
    tour.greetingLocation = greeting;
    Fill(tour, files);

    // The gate has an object of its own beside the tour's, so that switching the tour's object off
    // leaves the gate on.
    auto& gate = root.AddChild("Robot Tour Gate").AddComponent<Game::GalleryTutorialGate>();
    gate.tutorial = tourObject;
    gate.room = room;
    return greeting;
}

}  // namespace Scenes
