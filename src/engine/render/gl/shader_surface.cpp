/*
 * Holds the shader text for meshes: one vertex stage with a lit and an unlit fragment stage, and a
 * depth-only pair for the sun's shadow maps. SurfaceVertex places a vertex and hands on a tint,
 * and BASE_MAP and LIT decide which further outputs exist, so both stages of a program must be
 * built with the same keywords. LitFragment reads the depths that the shadow pair writes and
 * compares them with its own. Both colour stages put out colour already multiplied by alpha. Names
 * used but not declared here, such as viewProjection and ToLinear, have to come from the Common
 * text ahead of the stage.
 */
#include "engine/render/gl/shader_sources.h"

namespace Engine::Glsl {

// A vector times placement takes its dot product with each of the three rows, which is why the
// vector stands on the left; the matrix fills attribute locations 4 to 6. The sign of the
// determinant undoes the flip that cofactors give a mirrored placement: with x scaled by -1 the
// normal (0, 1, 0) comes out as (0, -1, 0), and the factor -1 turns it up again. The lit tint is
// multiplied in linear light, the unlit one as encoded.
const std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 placement;  // Rows of the local-to-world matrix.
uniform vec4 baseColor;
uniform vec4 mapPlacement;
out vec4 tint;
#ifdef BASE_MAP
out vec2 mapPoint;
#endif
#ifdef LIT
out vec3 worldPoint;
out vec3 worldNormal;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * placement;
    gl_Position = viewProjection * vec4(world, 1.0);
#ifdef BASE_MAP
    mapPoint = uv * mapPlacement.xy + mapPlacement.zw;
#endif
#ifdef LIT
    // The cofactors keep normals upright under uneven scale.
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    worldNormal = normalize(turned) * sign(dot(x, cross(y, z)));
    worldPoint = world;
    tint = vec4(ToLinear(color.rgb) * ToLinear(baseColor.rgb), color.a * baseColor.a);
#else
    tint = color * baseColor;
#endif
}
)";

// The clip test comes before the floor of finish.w, so raising the least alpha cannot bring back a
// clipped pixel, and an alpha equal to the cut-off stays. The floor also has to come before the
// multiplication: red 0.8 at alpha 0.5 leaves as 0.4, but with a floor of 1 as 0.8.
const std::string_view UnlitFragment = R"(
uniform vec4 finish;  // z: alpha cut-off
in vec4 tint;
out vec4 result;
#ifdef BASE_MAP
uniform sampler2D baseMap;
in vec2 mapPoint;
#endif

void main() {
    vec4 color = tint;
#ifdef BASE_MAP
    color *= texture(baseMap, mapPoint);
#endif
#ifdef ALPHA_CLIP
    if (color.a < finish.z) discard;
#endif
    color.a = max(color.a, finish.w);
    result = vec4(color.rgb * color.a, color.a);
}
)";

// Sunlight takes the first cascade whose Reach is under 0.98, 1 being its edge, and fades shadow
// out over the last 5% of the third: Reach 0.95 gives inside 1, and 1.0 gives 0. The lift runs
// from 1.2 times cascade.w facing the sun to 2.6 times at grazing. It is called before RIPPLES
// bends n, so waves do not shift the lookup. Specular is divided by cover because the result is
// multiplied by it again, which leaves reflections on thin glass; the 0.4 bounds that gain. Below
// alpha 0.125 the fresnel share of cover shrinks, reaching none at 0.
const std::string_view LitFragment = R"(
uniform vec4 finish;  // metallic, roughness, alpha cut-off, least alpha
uniform vec3 emission;
uniform sampler2DArrayShadow shadowMap;
uniform sampler2D noiseMap;
in vec4 tint;
in vec3 worldPoint;
in vec3 worldNormal;
out vec4 result;
#ifdef BASE_MAP
uniform sampler2D baseMap;
in vec2 mapPoint;
#endif

float Reach(vec2 point, vec4 cascade) {
    vec2 offset = abs(point - cascade.xy) * cascade.z;
    return max(offset.x, offset.y);
}

float Sunlight(vec3 n, float facing) {
    vec2 across = (worldToShadow * vec4(worldPoint, 1.0)).xy;
    float layer = Reach(across, cascades[0]) < 0.98 ? 0.0
                : Reach(across, cascades[1]) < 0.98 ? 1.0 : 2.0;
    vec4 cascade = layer == 0.0 ? cascades[0] : layer == 1.0 ? cascades[1] : cascades[2];
    // Stepping off the surface, further where the light grazes it, keeps it from shading itself.
    vec3 lifted = worldPoint + n * (cascade.w * (2.6 - 1.4 * facing));
    vec3 point = (worldToShadow * vec4(lifted, 1.0)).xyz;
    vec2 centre = (point.xy - cascade.xy) * cascade.z * 0.5 + 0.5;
    float depth = clamp(point.z - 0.00004, 0.0, 1.0);
    vec2 tap = vec2(0.85, 0.35) * (0.5 * cascade.w * cascade.z);
    float lit = texture(shadowMap, vec4(centre + tap, layer, depth))
              + texture(shadowMap, vec4(centre - tap, layer, depth))
              + texture(shadowMap, vec4(centre + vec2(-tap.y, tap.x), layer, depth))
              + texture(shadowMap, vec4(centre + vec2(tap.y, -tap.x), layer, depth));
    float inside = clamp((1.0 - Reach(across, cascades[2])) * 20.0, 0.0, 1.0);
    return 1.0 - (1.0 - 0.25 * lit) * inside * toSun.w;
}

// What a mirror would show: a dark ground, a bright horizon and a few broad light and dark
// bands, which are what makes a curved surface read as metal. Roughness blurs them away.
vec3 Surroundings(vec3 r, float roughness) {
    vec3 diffuse = mix(ambientBelow.rgb, ambientAbove.rgb, r.y * 0.5 + 0.5);
#ifdef RIPPLES
    return SkyGradient(abs(r.y));
#else
    float blur = 0.03 + roughness * roughness * 1.2;
    vec3 above = mix(SkyGradient(r.y), ambientAbove.rgb * 1.7, 0.7);
    vec3 sharp = mix(ambientBelow.rgb * 0.9, above, smoothstep(-blur, blur, r.y + 0.1));
    float bands = (r.x * r.x - r.z * r.z) * r.x * r.z * 4.0 + 0.5 * r.x;
    return mix(sharp * (1.0 + 0.42 * bands), diffuse * 1.3, roughness * roughness);
#endif
}

void main() {
    vec4 base = tint;
#ifdef BASE_MAP
    vec4 mapped = texture(baseMap, mapPoint);
    base *= vec4(ToLinear(mapped.rgb), mapped.a);
#endif
#ifdef ALPHA_CLIP
    if (base.a < finish.z) discard;
#endif
    vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 toEye = eye.xyz - worldPoint;
    float range = length(toEye);
    vec3 v = toEye / range;
    float sunlight = Sunlight(n, max(dot(n, toSun.xyz), 0.0));

#ifdef GRAIN
    vec3 lean = abs(n);
    vec2 spot = lean.y > 0.6 ? worldPoint.xz : lean.x > lean.z ? worldPoint.zy : worldPoint.xy;
    base.rgb *= 0.74 + 0.24 * texture(noiseMap, spot * 0.31).a
                     + 0.28 * texture(noiseMap, spot * 0.0113).r;
#endif
#ifdef RIPPLES
    // Height is part of the coordinate, so water on a slope is seen to run down it.
    vec2 drift = worldPoint.xz + (worldPoint.y * 0.5 + eye.w * (n.y < 0.97 ? 1.5 : 0.25));
    vec2 slope = texture(noiseMap, drift * 0.083).gb
               + texture(noiseMap, worldPoint.zx * 0.019 - eye.w * 0.006).gb - 1.0;
    n = normalize(n + vec3(slope.x, 0.0, slope.y) * 0.35);
#endif

    float metallic = finish.x, roughness = finish.y;
    float nl = max(dot(n, toSun.xyz), 0.0), nv = clamp(dot(n, v), 0.0, 1.0);
    vec3 sun = sunColor.rgb * (nl * sunlight);

    // Light bounced from the side opposite the sun gives form to what lies in shade.
    float side = dot(n.xz, vec2(toSun.z, -toSun.x) * 0.2 - toSun.xz * 0.08);
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5) * (1.0 + side);
    vec3 diffuse = base.rgb * (1.0 - metallic) * (ambient + sun);

    vec3 h = normalize(toSun.xyz + v);
    float nh = max(dot(n, h), 0.0), lh = max(dot(toSun.xyz, h), 0.3);
    float a2 = max(roughness * roughness * roughness * roughness, 0.0002);
    float d = nh * nh * (a2 - 1.0) + 1.0;
    float highlight = min(a2 / (d * d * lh * lh * (roughness * 4.0 + 2.0)), 40.0);
    vec3 f0 = mix(vec3(0.04), base.rgb, metallic);
    float edge = (1.0 - nv) * (1.0 - nv);
    float fresnel = edge * edge * (1.0 - roughness) * (1.0 - roughness) * 0.7;
    vec3 specular = f0 * highlight * sun
                  + mix(f0, vec3(1.0), fresnel) * Surroundings(reflect(-v, n), roughness);

    // Glass keeps its reflections however clear it is, unless it has been faded right out.
    float alpha = max(base.a, finish.w);
    float cover = mix(alpha, 1.0, fresnel * min(alpha * 8.0, 1.0));
    vec3 light = diffuse + emission + specular / max(cover, 0.4);
    light = mix(horizonColor.rgb, light, exp2(-range * horizonColor.w));
    result = vec4(ToDisplay(light) * cover, cover);
}
)";

// Position and placement keep the locations that SurfaceVertex gives them, so the same vertex
// setup can feed both.
const std::string_view ShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 placement;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(vec4(position, 1.0) * placement, 1.0);
}
)";

// Depth is written by the fixed pipeline, so the stage has nothing to put out; ES still needs one
// to link a program.
const std::string_view ShadowFragment = "void main() {}\n";

}  // namespace Engine::Glsl
