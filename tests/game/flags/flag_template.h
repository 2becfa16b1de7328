/*
 * Builds a complete flag under a given root: it adds the components, makes child objects for the
 * parts and ties them together through their fields. Positions, sizes and texts are left as they
 * are created, so a test that needs other values has to set them.
 */
#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/flags/flag3d.h"
#include "game/flags/flag3d_label.h"
#include "game/flags/flag3d_label_timer.h"
#include "game/flags/flag3d_line.h"
#include "game/flags/laser_pointer_flag_collider.h"

namespace Testing {

/// The barest flag that has every part: its label's canvas holds the text, the icons and the
/// laser's surface, and its timer's bar.
inline void BuildFlag(Engine::Object& root) {
    using namespace Engine;
    auto& flag = root.AddComponent<Game::Flag3D>();
    // Made first, as both the line and the label are given the same two objects.
    flag.anchor = root.AddChild("Anchor");
    flag.pivot = root.AddChild("Pivot");

    Object& line = root.AddChild("Line");
    flag.flag3DLine = line.AddComponent<Game::Flag3DLine>();
    flag.flag3DLine->start = flag.anchor;
    flag.flag3DLine->end = flag.pivot;
    // The renderer sits on a child of the line, so the band has an object and a transform of its
    // own.
    flag.flag3DLine->lineRenderer = line.AddChild("Band").AddComponent<LineRenderer>();

    Object& labelObject = root.AddChild("Label");
    auto& label = labelObject.AddComponent<Game::Flag3DLabel>();
    flag.flag3DLabel = label;
    label.anchor = flag.anchor;
    label.pivot = flag.pivot;
    label.canvasGroup = labelObject.AddComponent<CanvasGroup>();
    Object& canvas = labelObject.AddChild("Canvas");
    label.canvasTransform = canvas.AddComponent<RectTransform>();
    label.canvasCenterTransform = canvas.AddChild("Center");
    label.backgroundImage = canvas.AddChild("Background").AddComponent<Image>();
    label.labelText = canvas.AddChild("Text").AddComponent<Label>();
    label.sceneIcon = canvas.AddChild("Scene icon");
    label.modelIcon = canvas.AddChild("Model icon");
    Object& surface = canvas.AddChild("Surface");
    surface.AddComponent<Game::LaserPointerFlagCollider>();
    label.surface = surface;
    // A child of the label and not of the canvas, so turning or scaling the canvas leaves the
    // timer as it is.
    Object& timer = labelObject.AddChild("Timer");
    label.flag3DLabelTimer = timer.AddComponent<Game::Flag3DLabelTimer>();
    label.flag3DLabelTimer->progressBar = timer.AddChild("Bar").AddComponent<RectTransform>();
}

}  // namespace Testing
