#pragma once

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Scenes {

/// The three pictures of a flag's round icon.
struct ViewerFlagPictures {
    Engine::SpritePtr plain;     ///< A flag that explains a part.
    Engine::SpritePtr scene;     ///< A flag that leads to another scene.
    Engine::SpritePtr selected;  ///< The active flag.

    /// Their cooked addresses.
    static constexpr const char* PlainPicture = "pictures/viewer/flag_default.png";
    static constexpr const char* ScenePicture = "pictures/viewer/flag_scene.png";
    static constexpr const char* SelectedPicture = "pictures/viewer/flag_selected.png";
};

/// The flag widget that the flags manager makes for each flag point: a rectangle anchored at the
/// canvas's bottom left, with its circle view and its label view.
Engine::Template ViewerFlagTemplate(const ViewerFlagPictures& pictures);

/// The flags of a viewer scene: their manager, with the screen canvas over the 3D view that they
/// stand on. It must come after the scene camera, so that the flags follow the view it has just
/// taken in the same frame.
void AddViewerFlags(Engine::Object& root, const ViewerFlagPictures& pictures);

}  // namespace Scenes
