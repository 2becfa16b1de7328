#pragma once

#include <string>

namespace Viewer {

/// The host page's commands, each given by name with one text argument.
class CommandProcessor {
public:
    /// Runs the command of exactly that name (letter case counts): "LoadScene", "SelectFlag",
    /// "SetSceneDefaultView", "ToggleFlagsVisibility", "ToggleLoopAnimationVisibility" or
    /// "DetailPopupClosed". Each but the first logs a line first; then it acts on what the scene
    /// has, skipping what it lacks. Any other name does nothing and logs nothing. "LoadScene" of
    /// the viewer's own lasting scene, which is no exhibit, logs an error and loads nothing.
    static void ProcessCommand(const std::string& command, const std::string& data);
};

}  // namespace Viewer
