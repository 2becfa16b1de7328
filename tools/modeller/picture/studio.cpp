/*
 * Renders pictures of a model by sending sixteen rays through each pixel and averaging what they
 * bring back. Render hands the rows to ParallelFor, and they share one Tracer that they only read.
 * For each ray, Trace steps through panes of glass until something opaque or the sky ends it,
 * SurfaceAt turns a hit into a point with normals toward the viewer, and Lit shades it, calling
 * Trace once more for what metal reflects. Random numbers depend on pixel and sample alone, so it
 * makes no difference which thread takes a row.
 */
#include "modeller/picture/studio.h"

#include <bit>
#include <cmath>

#include "modeller/picture/camera.h"
#include "modeller/picture/lighting.h"
#include "modeller/picture/ray_scene.h"
#include "modeller/process/parallel.h"

namespace Modeller {
namespace {

using namespace Lighting;

constexpr int SamplesPerSide = 4;
constexpr int Samples = SamplesPerSide * SamplesPerSide;
/// Panes of glass that one ray passes through before it gives up.
constexpr int MostLayers = 6;
/// Rays leave a surface this share of the model's size off it.
constexpr float Lift = 2e-5f;
/// How far a polished surface scatters what it reflects.
constexpr float MetalBlur = 0.06f;

struct Surface {
    Vec3 position;
    Vec3 normal;  ///< Toward the viewer.
    Vec3 face;    ///< The triangle's own, toward the viewer.
    Vec4 color;
    Shading shading;
};

/// Numbers in [0, 1) that depend on the pixel and the sample alone.
class Jitter {
public:
    Jitter(int x, int y, int sample)
        : state(std::uint32_t(x) * 73856093U ^ std::uint32_t(y) * 19349663U ^
                std::uint32_t(sample) * 83492791U) {}

    // A linear congruential step, then two folds that carry the high bits into the weaker low
    // ones. Only 24 bits are kept, as many as a float holds exactly, so the largest result is
    // (2^24 - 1) / 2^24 and does not round up to 1.
    float Next() {
        state = state * 1664525U + 1013904223U;
        std::uint32_t mixed = state ^ (state >> 16);
        mixed *= 0x45d9f3bU;
        mixed ^= mixed >> 16;
        return static_cast<float>(mixed >> 8) / static_cast<float>(1U << 24);
    }

private:
    std::uint32_t state;
};

/// A direction within `radius` (as a tangent) of `axis`.
Vec3 Spread(Vec3 axis, float radius, Jitter& jitter) {
    // The helper must not lie along the axis, or the cross product shrinks to nothing; steep axes
    // take Right instead.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Engine::Axis::Up : Engine::Axis::Right;
    const Vec3 side = Engine::Normalized(glm::cross(helper, axis));
    const Vec3 other = glm::cross(axis, side);
    // The root spreads the points evenly over the disc: half the draws fall below 0.5, so within
    // 0.71 of the radius, which encloses half the area.
    const float distance = radius * std::sqrt(jitter.Next());
    const float angle = 2 * Pi * jitter.Next();
    return Engine::Normalized(axis + side * (distance * std::cos(angle)) +
                              other * (distance * std::sin(angle)));
}

float Schlick(float cosine) {
    const float away = 1 - Engine::Clamp01(cosine);
    const float squared = away * away;
    return squared * squared * away;
}

/// Traces one view: what a ray meets, and how the sun and sky light it.
class Tracer {
public:
    Tracer(const RayScene& scene, const View& view) : scene(scene), view(view), camera(view) {
        // Over the left shoulder and high, so that shadows fall behind the model and to its right.
        const Vec3 ahead = Engine::Normalized(Engine::Horizontal(camera.forward));
        const Vec3 side = Engine::Normalized(Engine::Horizontal(camera.right));
        sun = Engine::Normalized(Engine::Axis::Up * 1.1f - side * 0.9f - ahead * 0.2f);
        // Without the lift a new ray could meet the surface it leaves. It grows with the model
        // because float error does; the floor serves an empty scene, whose diagonal is 0.
        lift = std::max(scene.Diagonal() * Lift, 1e-6f);
    }

    /// Premultiplied light, and how much of the sample is covered.
    Vec4 Primary(Vec2 pixel, Jitter& jitter) const {
        return Trace(view.eye, camera.Through(pixel, view), jitter, true);
    }

private:
    const RayScene& scene;
    const View& view;
    Camera camera;
    Vec3 sun{0};
    float lift = 0;

    // Composites front to back. A first pane of opacity 0.25 adds a quarter of its light and
    // leaves `through` at 0.75, so a wall behind it adds three quarters of its own. Reflected rays
    // come with `primary` false, which leaves out the haze and keeps metal from tracing again, so
    // the recursion ends after one bounce.
    Vec4 Trace(Vec3 origin, Vec3 direction, Jitter& jitter, bool primary) const {
        Vec3 light{0};
        float through = 1;  // What still passes the panes met so far.
        for (int layer = 0; layer < MostLayers; ++layer) {
            const auto hit =
                scene.Intersect(origin, direction, 0, std::numeric_limits<float>::max());
            if (!hit) break;
            const Surface surface = SurfaceAt(*hit, origin, direction);
            Vec3 here = Lit(surface, direction, jitter, primary);
            if (primary) here = Hazed(here, hit->distance);
            if (surface.shading != Shading::Glass) return {light + here * through, 1};
            const float opacity = Engine::Clamp01(surface.color.a);
            light += here * (through * opacity);
            through *= 1 - opacity;
            origin = surface.position + direction * lift;
        }
        // No opaque surface ended the ray: a transparent picture records only what the panes
        // cover, while a reflected ray still sees the sky.
        if (primary && view.transparent) return {light, 1 - through};
        return {light + Sky(direction) * through, 1};
    }

    Surface SurfaceAt(const RayScene::Hit& hit, Vec3 origin, Vec3 direction) const {
        const Mesh& mesh = scene.Meshes()[hit.mesh];
        const std::size_t first = 3 * hit.triangle;
        const Vertex& a = mesh.vertices[mesh.indices[first]];
        const Vertex& b = mesh.vertices[mesh.indices[first + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[first + 2]];
        const float w = 1 - hit.u - hit.v;

        Surface surface{};
        surface.position = origin + direction * hit.distance;
        surface.face = Engine::Normalized(mesh.AreaVector(first));
        surface.normal = Engine::Normalized(a.normal * w + b.normal * hit.u + c.normal * hit.v);
        if (glm::dot(surface.face, direction) > 0) {
            surface.face = -surface.face;
            surface.normal = -surface.normal;
        }
        // Near an outline the blended normal can lean away from the viewer though the face does
        // not; the face's own then keeps the cosine in Lit from going negative.
        if (glm::dot(surface.normal, direction) >= 0) surface.normal = surface.face;
        surface.color = a.color * w + b.color * hit.u + c.color * hit.v;
        surface.shading = a.shading;
        return surface;
    }

    Vec3 Lit(const Surface& surface, Vec3 direction, Jitter& jitter, bool primary) const {
        const Vec3 color{surface.color};
        if (surface.shading == Shading::Glow) return color * 1.6f;

        const Vec3 from = surface.position + surface.face * lift;
        const Vec3 toSun = Spread(sun, SunRadius, jitter);
        const float facing = std::max(0.0f, glm::dot(surface.normal, toSun));
        // A blended normal can face the sun on a triangle that is turned from it, so both are
        // asked, and the shadow ray is traced only when both agree.
        const bool sunlit = facing > 0 && glm::dot(surface.face, toSun) > 0 &&
                            !scene.Occluded(from, toSun, 0, std::numeric_limits<float>::max());
        const Vec3 sunLight = sunlit ? SunLight * facing : Vec3{0};
        const Vec3 fill = Engine::Lerp(FloorFill, SkyFill, 0.5f + 0.5f * surface.normal.y);
        const Vec3 diffuse = color * (fill + sunLight);

        const Vec3 mirror = glm::reflect(direction, surface.normal);
        const float cosine = -glm::dot(direction, surface.normal);
        const Vec3 halfway = Engine::Normalized(toSun - direction);
        const float alignment = std::max(0.0f, glm::dot(surface.normal, halfway));

        switch (surface.shading) {
        case Shading::Matte: return diffuse;
        case Shading::Paint: {
            const float fresnel = 0.04f + 0.5f * Schlick(cosine);
            const float gloss = sunlit ? 0.6f * std::pow(alignment, 80.0f) : 0;
            return diffuse * (1 - fresnel) + Sky(mirror) * fresnel + SunLight * gloss;
        }
        case Shading::Metal: {
            // Metal tints what it reflects; a little of the light it scatters keeps it legible
            // where it mirrors only the pale sky.
            const Vec3 tint = color + (Vec3{1} - color) * Schlick(cosine);
            const Vec3 bounce = Spread(mirror, MetalBlur, jitter);
            // The blur can push the bounce below the face, where a traced ray would start into the
            // metal; such a ray takes the sky.
            const Vec3 reflected = primary && glm::dot(bounce, surface.face) > 0
                                       ? Vec3{Trace(from, bounce, jitter, false)}
                                       : Sky(bounce);
            const float gloss = sunlit ? 2.0f * std::pow(alignment, 160.0f) : 0;
            return diffuse * 0.25f + tint * (reflected * 0.8f + SunLight * gloss);
        }
        case Shading::Glass: {
            const float fresnel = 0.1f + 0.8f * Schlick(cosine);
            return diffuse * 0.5f + Sky(mirror) * fresnel;
        }
        case Shading::Glow: break;
        }
        return diffuse;
    }

    Vec3 Hazed(Vec3 light, float distance) const {
        // Half the result is haze at HazeDistance, three quarters at twice that.
        const float haze = 1 - std::exp2(-distance / HazeDistance);
        return Engine::Lerp(light, Horizon, haze);
    }
};

}  // namespace

Studio::Studio(const Model& model) : scene(std::make_unique<RayScene>(model.meshes)) {}

Studio::~Studio() = default;

Picture Studio::Render(const View& view) const {
    Picture picture;
    picture.width = std::max(view.width, 1);
    picture.height = std::max(view.height, 1);
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    // The camera divides by the size, so it must see the one raised to at least 1, not the
    // caller's.
    View fitted = view;
    fitted.width = picture.width;
    fitted.height = picture.height;
    const Tracer tracer{*scene, fitted};

    ParallelFor(static_cast<std::size_t>(picture.height), [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < picture.width; ++x) {
            Vec4 sum{0};
            for (int sample = 0; sample < Samples; ++sample) {
                Jitter jitter{x, y, sample};
                // One sample for each cell of a 4 by 4 grid: sample 6 falls in column 2, row 1, so
                // its offset lies in 0.5 to 0.75 across and 0.25 to 0.5 down.
                const Vec2 cell{sample % SamplesPerSide, sample / SamplesPerSide};
                const Vec2 offset =
                    (cell + Vec2{jitter.Next(), jitter.Next()}) / float{SamplesPerSide};
                sum += tracer.Primary(Vec2{x, y} + offset, jitter);
            }
            std::uint8_t* pixel =
                &picture.rgba[(row * static_cast<std::size_t>(picture.width) + x) * 4];
            const float cover = sum.a / Samples;
            // Dividing by the summed cover, not by the samples, undoes the premultiplying. If 4 of
            // 16 samples are covered by light 0.8, the sum is 3.2 over 4, so the light stays 0.8
            // while the alpha is 0.25, written as 64.
            const Vec3 light = sum.a > 0 ? Vec3{sum} / sum.a : Vec3{0};
            for (int c = 0; c < 3; ++c) pixel[c] = Encode(light[c]);
            pixel[3] = static_cast<std::uint8_t>(std::lround(Engine::Clamp01(cover) * 255));
        }
    });
    return picture;
}

}  // namespace Modeller
