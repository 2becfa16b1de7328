/*
 * Holds the sky's shaders, which paint gradient, sun, clouds and ground behind the scene without
 * any vertex data.
 */
#include "engine/render/gl/shader_sources.h"

namespace Engine::Glsl {

// The corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen. Its
// depth of 0 is the farthest, so anything drawn nearer stays.
const std::string_view SkyVertex = R"(
out vec3 direction;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    direction = (clipToDirection * vec4(corner, 1.0, 1.0)).xyz;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The added 0.16 keeps the cloud coordinates finite at the horizon. Cloud cover lowers the density
// threshold from 0.85 at 0 to 0.3 at 1, and at 0 the last factor removes the clouds altogether.
const std::string_view SkyFragment = R"(
uniform sampler2D noiseMap;
in vec3 direction;
out vec4 result;

void main() {
    vec3 d = normalize(direction);
    vec3 light = SkyGradient(d.y);

    float near = max(dot(d, toSun.xyz), 0.0);
    light += sunColor.rgb * (0.06 * pow(near, 12.0) + 0.3 * pow(near, 400.0)
                             + 8.0 * smoothstep(0.99975, 0.9999, near));

    vec2 ceiling = d.xz / (max(d.y, 0.0) + 0.16) * 0.11 + eye.w * 0.0004;
    float density = texture(noiseMap, ceiling).r + 0.1 * texture(noiseMap, ceiling * 5.3).r;
    float threshold = 0.85 - 0.55 * zenithColor.w;
    float cloud = smoothstep(threshold, threshold + 0.13, density) * smoothstep(0.02, 0.2, d.y);
    float thick = smoothstep(threshold + 0.08, threshold + 0.35, density);
    light = mix(light, mix(vec3(1.05), vec3(0.66, 0.71, 0.8), thick), cloud * min(zenithColor.w * 9.0, 0.92));

    light = mix(light, groundColor.rgb, smoothstep(0.0, 0.35, -d.y));
    // A little noise hides the steps of an 8-bit gradient.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.754877, 0.569840))) - 0.5;
    result = vec4(ToDisplay(light) + dither / 255.0, 1.0);
}
)";

}  // namespace Engine::Glsl
