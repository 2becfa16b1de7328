#pragma once

#include <string_view>

/// The GLSL ES 3.00 text of the shaders. A variant is `#version`, a `#define` for each keyword,
/// `Common` and then one stage.
///
/// Every shader writes sRGB-encoded colour into a plain 8-bit target. Lit surfaces work in linear
/// light and encode at the end; everything else stays encoded throughout, and so comes out exact.
namespace Engine::Glsl {

extern const std::string_view Common;
extern const std::string_view SurfaceVertex;
extern const std::string_view LitFragment;
extern const std::string_view UnlitFragment;
extern const std::string_view ShadowVertex;
extern const std::string_view ShadowFragment;
extern const std::string_view SkyVertex;
extern const std::string_view SkyFragment;
extern const std::string_view FlatVertex;
extern const std::string_view FlatFragment;

}  // namespace Engine::Glsl
