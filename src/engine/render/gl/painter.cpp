/*
 * Draws a frame in stages that hand GL state and buffers to one another. Prepare fills the
 * uniforms that views share, updates the shadow map and streams the flat vertices. DrawView then
 * plans the list for one viewer and draws opaque calls, sky and blended calls in that order.
 * Overlays and covers plan the same list again for the screen and land in whatever framebuffer is
 * bound. Planning reuses `plan`, so its calls must be drawn before the next planning step.
 */
#include "engine/render/gl/painter.h"

#include "engine/render/gl/noise_map.h"

namespace Engine {
namespace {

Vec4 Light(Color color, float extra = 0) { return {Vec3{color.Linear()}, extra}; }

}  // namespace

Painter::Painter(KeptVariants kept)
    : context(GlContext::Acquire()),
      canClipAtZero(epoxy_has_gl_extension("GL_ARB_clip_control")),
      noiseMap(MakeNoiseMap()) {
    programs.kept = kept;
    using Vertex = DrawList::Vertex;
    // The vertex array keeps the buffer's name and layout, so later streams into the same buffer
    // need no new setup.
    glBindVertexArray(flatArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices.Name());
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvAndPaint));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clipDistances));
}

void Painter::Prepare(const DrawList& drawList, const Environment& environment, float seconds) {
    list = &drawList;
    context->MakeCurrent();
    GpuObject::CollectGarbage();
    // A headset runtime may have left any of these behind.
    glDisable(GL_FRAMEBUFFER_SRGB);
    // A leftover scissor would cut off clears and blits.
    glDisable(GL_SCISSOR_TEST);
    // Suits colours already multiplied by their alpha, as the flat shader writes them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const ShadowLayout layout{environment, drawList};
    frame = {.worldToShadow = layout.worldToShadow,
             .cascades = layout.cascades,
             .eye = {0, 0, 0, seconds},
             .toSun = {layout.toSun, environment.shadowStrength},
             .sunColor = Light(environment.sunColor) * environment.sunIntensity,
             .zenithColor = Light(environment.zenithColor, environment.cloudCover),
             .horizonColor = Light(environment.horizonColor, 1 / environment.hazeDistance),
             .groundColor = Light(environment.groundColor),
             .ambientAbove = Light(environment.ambientAbove),
             .ambientBelow = Light(environment.ambientBelow)};
    SendFrame();
    // Only the shadow map is drawn with the depth range from -1 to 1; the views want 0 to 1.
    SetDepthFromZero(false);
    shadowMap.Update(layout, drawList, programs);
    SetDepthFromZero(true);
    BindTexture(*noiseMap, Unit::NoiseMap);
    Stream<DrawList::Vertex>(flatVertices, GL_ARRAY_BUFFER, drawList.vertices);
}

void Painter::DrawView(const Camera* camera, const View& view, PixelSize size) {
    target.Begin(size);
    const Color background = camera ? camera->backgroundColor : Colors::Black;
    glClearColor(background.r, background.g, background.b, 1);
    // Depth runs backwards: 0 is the farthest, and nearer surfaces pass GL_GEQUAL with greater
    // values.
    glClearDepthf(0);
    // glClear obeys the depth mask, which DrawSky and DrawBlended leave off after an earlier view.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;

    frame.viewProjection = ViewProjection(view, camera->nearClip);
    frame.clipToDirection = ClipToDirection(view);
    // The position changes with the view, while w keeps the seconds from Prepare.
    frame.eye = {view.pose.position, frame.eye.w};
    SendFrame();
    plan.PlanView(*list, view, camera->farClip);
    Stream<glm::mat3x4>(instances, GL_ARRAY_BUFFER, plan.instances);

    glDisable(GL_BLEND);
    glDepthFunc(GL_GEQUAL);
    DrawCalls(plan.opaque, frame.viewProjection);
    // Coming after the opaque calls and at the farthest depth, the sky is shaded only where they
    // left the background open.
    if (camera->clearMode == ClearMode::Skybox) DrawSky();
    DrawBlended(frame.viewProjection);
}

void Painter::DrawOverlays(Vec2 screenSize) {
    plan.PlanScreen(*list, list->overlayGroups);
    // Maps the screen to clip space from its lower left corner: on 1920 x 1080, (960, 540) becomes
    // (0, 0). Depth is flattened to 0.5.
    DrawBlended(ComposeMatrix({-1, -1, 0.5f}, NoRotation, {2.0f / screenSize, 0}));
}

void Painter::DrawCovers() {
    plan.PlanScreen(*list, list->coverGroups);
    // Covers are given in clip space already.
    DrawBlended(Mat4{1});
}

void Painter::SendFrame() {
    Stream<FrameUniforms>(frameBuffer, GL_UNIFORM_BUFFER, {&frame, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameUniforms::Binding, frameBuffer.Name());
}

// Without the extension the same matrices work, with the coarser depth of an ordinary buffer.
void Painter::SetDepthFromZero(bool fromZero) const {
    if (canClipAtZero)
        glClipControl(GL_LOWER_LEFT, fromZero ? GL_ZERO_TO_ONE : GL_NEGATIVE_ONE_TO_ONE);
}

void Painter::DrawSky() {
    programs.UseSky();
    // The last of the opaque calls may have turned the test off.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Painter::DrawBlended(const Mat4& toClip) {
    if (plan.blended.empty()) return;
    // The index buffer binding belongs to the bound vertex array. Streaming before this line would
    // replace the indices of the mesh drawn last.
    glBindVertexArray(flatArray.Name());
    Stream<std::uint32_t>(flatIndices, GL_ELEMENT_ARRAY_BUFFER, plan.flatIndices);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawCalls(plan.blended, toClip);
}

void Painter::DrawCalls(std::span<const DrawPlan::Call> calls, const Mat4& toClip) {
    for (const DrawPlan::Call& call : calls) {
        SetEnabled(GL_DEPTH_TEST, call.depthTest);
        // Meshes take their placements from `instances`; `toClip` reaches only the flat programs.
        if (call.item) {
            programs.UseMaterial(*call.item->material);
            DrawInstances(call, instances);
            continue;
        }
        const auto [indices, sprite, distanceField] = call.flat;
        programs.UseFlat(sprite != nullptr, distanceField != nullptr, toClip);
        if (sprite) BindTexture(*sprite, Unit::BaseMap);
        if (distanceField) BindTexture(*distanceField, Unit::DistanceMap);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(flatArray.Name());
        DrawTriangles(indices);
    }
}

}  // namespace Engine
