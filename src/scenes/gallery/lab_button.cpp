/*
 * Copies the poster's pose to a new child of the root, shifts it to the side, and builds a
 * pointable canvas with one button on it. A press of the button calls the room's OpenLabLevel.
 * Without the poster node the function stops before it has added anything.
 */
#include "scenes/gallery/lab_button.h"

#include "engine/system/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/gallery/gallery_room.h"
#include "scenes/exhibits/planned_flags.h"
#include "scenes/menus/menu_looks.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr Vec2 PlaqueSize{170, 64};
/// From the poster's centre: beside its lower right corner as a visitor sees it, clear of the
/// rail below.
constexpr Vec3 BesidePoster{0.58f, -0.2f, 0};
constexpr float TextSize = 28;  ///< Read from an arm's length, as a developer does.

constexpr MenuLooks::ButtonLooks Quiet{.fill = Color::FromBytes(96, 104, 112),
                                       .hovered = Color::FromBytes(120, 130, 140),
                                       .ink = Color::FromBytes(226, 230, 234),
                                       .textSize = TextSize,
                                       .bold = false};

}  // namespace

void AddLabButton(Object& root, Object& hall, const Game::GalleryRoom& room) {
    const Object* poster = FindBelow(hall, "about_poster");
    if (!poster) {
        Log::Warning("GalleryRoom: the hall has no place 'about_poster' for the lab's button");
        return;
    }
    Object& plaque = root.AddChild("Lab Plaque");
    plaque.SetWorldPose(poster->WorldPose());
    // The offset is turned by the poster's rotation, so the plaque stays in the poster's own
    // plane, 0.58 along and 0.2 down, whichever way the wall faces.
    plaque.SetPosition(poster->WorldPose().position + poster->Rotation() * BesidePoster);

    Object& canvas = MenuLooks::AddPointableCanvas(plaque, "Canvas", PlaqueSize);

    Button& button = MenuLooks::AddButton(canvas, "Lab Button", "", Quiet);
    RectOf(button).Stretch();
    button.GetObject().GetComponentInChildren<Label>()->SetText("Lab");
    // The handler keeps a reference to `room`, so the room must outlive the button's presses.
    button.onClick.Subscribe(&room, [&room] { room.OpenLabLevel(); });
}

}  // namespace Scenes
