/*
 * Draws solid shapes, sprites and distance-field shapes, told apart at each pixel by paint.z, so
 * that one program can serve a batch that mixes them. The vertex stage passes its attributes on to
 * be interpolated. The fragment stage sets alpha to 0 where the smallest of the four clip
 * distances is negative, and writes colour multiplied by alpha, which the painter's blend function
 * expects.
 */
#include "engine/render/gl/shader_sources.h"

namespace Engine::Glsl {

// Locations 0 to 3 must match the attributes that Painter's constructor sets up. `toClip` differs
// by use: the view projection in a view, a scaling matrix for overlays and the identity for
// covers.
const std::string_view FlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uvAndPaint;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 clipDistances;
uniform mat4 toClip;
out vec3 paint;
out vec4 tint;
out vec4 margins;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    paint = uvAndPaint;
    tint = color;
    margins = clipDistances;
}
)";

// paint.z is a Paint: 0 solid, 1 sprite, 2 distance field.
const std::string_view FlatFragment = R"(
uniform sampler2D baseMap;
uniform sampler2D distanceMap;
in vec3 paint;
in vec4 tint;
in vec4 margins;
out vec4 result;

void main() {
    vec4 color = tint;
#ifdef BASE_MAP
    vec4 sprite = texture(baseMap, paint.xy, -0.5);
    color *= abs(paint.z - 1.0) < 0.5 ? sprite : vec4(1.0);
#endif
#ifdef DISTANCE_MAP
    // Four samples inside the pixel keep thin strokes whole when the text is small.
    vec2 dx = dFdx(paint.xy), dy = dFdy(paint.xy);
    vec2 a = 0.125 * dx + 0.375 * dy, b = 0.375 * dx - 0.125 * dy;
    vec4 field = vec4(textureLod(distanceMap, paint.xy + a, 0.0).r,
                      textureLod(distanceMap, paint.xy - a, 0.0).r,
                      textureLod(distanceMap, paint.xy + b, 0.0).r,
                      textureLod(distanceMap, paint.xy - b, 0.0).r);
    float ramp = clamp(0.8 * length(vec2(field.x - field.y, field.z - field.w)), 0.001, 0.5);
    float ink = dot(clamp((field - 0.5) / ramp + 0.5, 0.0, 1.0), vec4(0.25));
    color.a *= paint.z > 1.5 ? ink : 1.0;
#endif
    color.a *= step(0.0, min(min(margins.x, margins.y), min(margins.z, margins.w)));
    result = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace Engine::Glsl
