/*
 * Supplies the flag widgets of a viewer scene: one function describes a single flag, the other
 * builds the manager that holds this description as its prefab. No flag is made until the template
 * is run.
 */
#include "scenes/viewer/viewer_flags.h"

#include "engine/ui/canvas.h"
#include "scenes/viewer/viewer_flag_views.h"
#include "viewer/flags/circle_flag.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/flags/label_flag.h"

namespace Scenes {

using namespace Engine;

namespace {

/// Where a flag waits, out of sight, until the first placement pass puts it over its point.
constexpr Vec2 Unplaced{-10000, -10000};

}  // namespace

Template ViewerFlagTemplate(const ViewerFlagPictures& pictures) {
    // The pictures are captured by value because the template is run later, when the caller's
    // reference may no longer be valid.
    return {"Flag", [pictures](Object& object) {
                RectOf(object).Place(Anchor::BottomLeft, Unplaced, {0, 0});
                auto& flag = object.AddComponent<Viewer::Flag>();
                flag.circleFlag = AddCircleFlagView(object, pictures);
                flag.labelFlag = AddLabelFlagView(object, pictures);
            }};
}

void AddViewerFlags(Object& root, const ViewerFlagPictures& pictures) {
    Object& object = root.AddChild("Flags");
    auto& manager = object.AddComponent<Viewer::FlagsManager>();
    manager.flagPrefab = ViewerFlagTemplate(pictures);
    object.AddChild("Canvas").AddComponent<Canvas>(Canvas::Space::Screen);
}

}  // namespace Scenes
