#include "engine/render/gl/shader_sources.h"

namespace Engine::Glsl {

// The block mirrors FrameUniforms.
const std::string_view Common = R"(
precision highp float;
precision highp sampler2DArrayShadow;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 clipToDirection;
    mat4 worldToShadow;  // xy: metres across the sun's rays; z: 0 at the top of the casters
    vec4 cascades[3];    // xy: centre; z: 1 / radius; w: size of a texel
    vec4 eye;            // w: seconds
    vec4 toSun;          // w: shadow strength
    vec4 sunColor;
    vec4 zenithColor;    // w: cloud cover
    vec4 horizonColor;   // w: haze per metre
    vec4 groundColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
};

vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

// Rolls highlights off toward white and leaves the mid-tones alone, then encodes as sRGB.
vec3 ToDisplay(vec3 light) {
    const float knee = 0.7;
    const float room = 1.0 - knee;
    float peak = max(max(light.r, light.g), max(light.b, knee));
    float rolled = 1.0 - room * room / (peak + room - knee);
    light = mix(vec3(rolled), light * (rolled / peak), 1.0 / (1.0 + 0.2 * (peak - rolled)));
    vec3 root2 = sqrt(max(light, 0.0));
    vec3 root4 = sqrt(root2);
    return max(0.585122381 * root2 + 0.783140355 * root4 - 0.368262736 * sqrt(root4), 0.0);
}

vec3 SkyGradient(float up) {
    float low = 1.0 - clamp(up, 0.0, 1.0);
    return mix(zenithColor.rgb, horizonColor.rgb, low * low * low * low);
}
)";

}  // namespace Engine::Glsl
