#pragma once

#include <string>

#include "engine/scene/component.h"

/// What the host's commands ask of the viewer's scene. The flags manager, the scene camera and the
/// scene animations manager each take one of these roles, and the command processor finds them by
/// it in the loaded scenes at the moment of each command.
namespace Viewer {

class FlagCommands : public Engine::Component {
public:
    /// Activates the flag with that id, the camera flying to it when `animated`. An id that no
    /// flag has activates nothing and leaves the active flag as it was.
    virtual void ActivateFlagById(const std::string& flagId, bool animated) = 0;
    virtual void DeactivateActiveFlag() = 0;
    /// Every flag to its circle view when `mobile`, else to its label view.
    virtual void SwitchFlagContentView(bool mobile) = 0;
    /// Every flag out of sight while something else has the screen, such as an animation seen
    /// through its own camera, and back; whether the flags are meant to be seen is kept.
    virtual void HideFlags() = 0;
    virtual void ShowFlags() = 0;
};

class CameraCommands : public Engine::Component {
public:
    /// To the scene's default view, at once or by a flight; nothing without one.
    virtual void SetSceneDefaultCameraTarget(bool animated) = 0;
};

class AnimationCommands : public Engine::Component {
public:
    /// Shows or hides the scene's looping animation.
    virtual void ToggleLoopAnimationVisibility(bool visible) = 0;
};

}  // namespace Viewer
