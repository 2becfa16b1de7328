/*
 * Draws the world to the window, a picture, a texture or a headset's eyes through one lazily made
 * painter. Each way of drawing first calls `Prepare`, which gathers the scene and readies the
 * painter, then draws its views into the painter's target and copies the result out. That target
 * is shared, so a result must be taken before the next view is drawn. Measuring uses the same list
 * but a plan of its own, and never makes the painter.
 */
#include "engine/render/renderer.h"

#include <cstring>

#include "engine/assets/text_resource.h"
#include "engine/input/screen.h"
#include "engine/render/gather.h"
#include "engine/render/gl/painter.h"
#include "engine/system/time.h"

namespace Engine {
namespace {

/// Water and clouds start their motion again this often, before a float grows too coarse for it.
constexpr double AnimationPeriod = 7200;

// The height of one pixel at a distance of one metre: a field from -1 to 1 over 1000 rows gives
// 0.002.
float PixelAngle(const View& view, PixelSize size) {
    return (view.field.up - view.field.down) / static_cast<float>(std::max(size.y, 1));
}

KeptVariants LoadKeptVariants() {
    const std::optional<std::string> list = LoadTextResource(KeptVariants::Resource);
    // A missing list keeps every variant, while a list that is there keeps just what it names.
    return list ? KeptVariants{*list} : KeptVariants{};
}

}  // namespace

struct Renderer::State {
    DrawList list;
    DrawPlan measuring;
    std::optional<Painter> painter;

    /// Gathers the world as `camera` would show it from `view`, and draws its shadows.
    Painter& Prepare(const Camera* camera, const View& view, PixelSize size, bool gizmos) {
        // Made at the first drawing and not in the constructor, so that a renderer can exist
        // without a GL context.
        if (!painter) painter.emplace(LoadKeptVariants());
        list.Begin(view.pose.position, PixelAngle(view, size));
        // Without a camera the mask is empty, but gizmos and the cursor are still gathered.
        GatherDrawables(list, camera ? camera->cullingMask : LayerMask::Nothing());
        if (gizmos) GatherGizmos(list);
        GatherCursor(list);
        // The remainder is taken in double and only then narrowed: 7201.5 seconds become 1.5.
        painter->Prepare(list, CurrentEnvironment(),
                         static_cast<float>(std::fmod(Time::Now(), AnimationPeriod)));
        return *painter;
    }

    SceneTarget& DrawScreen(const Camera* camera, const Resolution& resolution, bool gizmos) {
        // Both scales apply in turn: a 1920 x 1080 window with a viewport scale of 0.5 and a
        // render scale of 1 is drawn at 960 x 540.
        const PixelSize size = resolution.DrawnSize(resolution.ViewportSize(Use<Screen>().size));
        // Uses the unscaled size, so rounding in the drawn size cannot alter the picture's
        // proportions.
        const View view = camera ? camera->ViewFor(Use<Screen>().size) : View{};
        Painter& screen = Prepare(camera, view, size, gizmos);
        screen.DrawView(camera, view, size);
        screen.DrawOverlays(ScreenSize());
        screen.DrawCovers();
        return screen.target;
    }
};

Renderer::Renderer() : state(std::make_unique<State>()) {}
// Defined here because `unique_ptr` needs the complete `State` to delete it.
Renderer::~Renderer() = default;

Picture Renderer::Screenshot() {
    return state->DrawScreen(Camera::Main(), resolution, gizmos).Read(Use<Screen>().size);
}

void Renderer::DrawScreen(const Camera* camera) {
    state->DrawScreen(camera, resolution, gizmos).CopyToWindow(Use<Screen>().size);
}

Picture Renderer::Render(const Camera& camera, PixelSize size) {
    return Render(camera, size, SceneTarget::DefaultSamples);
}

Picture Renderer::Render(const Camera& camera, PixelSize size, int samples) {
    const View view = camera.ViewFor(size);
    Painter& painter = state->Prepare(&camera, view, size, gizmos);
    // Must follow `Prepare`, which makes the painter. The count is put back after reading because
    // the window and the eyes use the same target.
    painter.target.SetSamples(samples);
    painter.DrawView(&camera, view, size);
    Picture picture = painter.target.Read(size);
    painter.target.SetSamples(SceneTarget::DefaultSamples);
    return picture;
}

void Renderer::Render(const Camera& camera, RenderTexture& target) {
    const Picture picture = Render(camera, target.Size());
    const std::span<std::uint8_t> bytes = target.EditPixels();
    // Both sides hold four bytes a pixel with the bottom row first, so no conversion is needed.
    std::memcpy(bytes.data(), picture.pixels.data(), bytes.size());
}

void Renderer::DrawEyes(const Camera* camera, std::span<const EyeView> eyes) {
    if (eyes.empty()) return;
    View between = eyes.front().view;
    // Halfway between the first and last eye; a single eye stays where it is. Rotation and field
    // are the first eye's.
    between.pose.position = (between.pose.position + eyes.back().view.pose.position) / 2.0f;
    Painter& painter =
        state->Prepare(camera, between, resolution.DrawnSize(eyes.front().viewport), gizmos);
    for (const EyeView& eye : eyes) {
        painter.DrawView(camera, eye.view, resolution.DrawnSize(eye.viewport));
        painter.DrawCovers();
        painter.target.CopyToTexture(eye.texture, eye.viewport);
    }
}

RenderStats Renderer::Measure(const View& view) {
    // This replaces what the last drawing gathered, which does no harm as `Prepare` gathers
    // afresh.
    state->list.Begin(view.pose.position, 0);
    GatherDrawables(state->list, LayerMask::All());
    state->measuring.PlanView(state->list, view, Camera::DefaultFarClip);
    return state->measuring.Stats();
}

}  // namespace Engine
