#pragma once

#include "engine/math/color.h"
#include "viewer/scene_json.h"

/// The colours of the viewer's flags, which tell a flag that leads to a scene from a plain one.
namespace Viewer::FlagPalette {

inline constexpr Engine::Color Plain = Engine::Color::FromBytes(0, 48, 61);
inline constexpr Engine::Color Scene = Engine::Color::FromBytes(214, 77, 32);
/// The label view's text part, a shade off its title so that the two read as one panel.
inline constexpr Engine::Color PlainText = Engine::Color::FromBytes(0, 48, 61, 248);
inline constexpr Engine::Color SceneText = Engine::Color::FromBytes(0, 83, 103, 248);

/// A flag whose record names a scene to open.
inline bool IsSceneFlag(const FlagJson* record) { return record && !record->scene.empty(); }

inline Engine::Color KindColor(const FlagJson* record) {
    return IsSceneFlag(record) ? Scene : Plain;
}

}  // namespace Viewer::FlagPalette
