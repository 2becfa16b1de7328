/*
 * Polls both controllers once a frame and flips the open state of the `SceneMenu` that `Awake`
 * finds on the same object. Without such a menu a press has no effect.
 */
#include "game/menus/scene_menu_activator.h"

#include "engine/scene/object.h"
#include "engine/xr/xr_input.h"
#include "game/menus/scene_menu.h"

namespace Game {

using namespace Engine;

namespace {

bool FaceButtonWentDown(const ControllerState& controller) {
    // A disconnected controller counts as not pressed, whatever its button state holds.
    return controller.connected && (controller.buttons.WentDown(ControllerButton::One) ||
                                    controller.buttons.WentDown(ControllerButton::Two));
}

}  // namespace

void SceneMenuActivator::ToggleSceneMenu() {
    if (sceneMenu) sceneMenu->SetOpened(!sceneMenu->Opened());
}

void SceneMenuActivator::Awake() { sceneMenu = GetObject().GetComponent<SceneMenu>(); }

void SceneMenuActivator::Update() {
    const XrInput& input = Use<XrInput>();
    if (FaceButtonWentDown(input.Controller(HandSide::Left))) ToggleSceneMenu();
    if (FaceButtonWentDown(input.Controller(HandSide::Right))) ToggleSceneMenu();
}

}  // namespace Game
