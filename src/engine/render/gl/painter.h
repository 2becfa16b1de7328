#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl_context.h"

namespace Engine {

/// Turns a draw list into pixels: `Prepare` once, then for each view `DrawView`,
/// any of the screen's layers, and a copy out of `target`.
class Painter {
    /// First, so that it is current before the other members are made.
    std::shared_ptr<GlContext> context;

public:
    SceneTarget target;

    explicit Painter(KeptVariants kept);

    /// Does what all views share. The list must stay as it is until they are drawn.
    void Prepare(const DrawList& list, const Environment& environment, float seconds);

    /// Without a camera the view is black.
    void DrawView(const Camera* camera, const View& view, PixelSize size);
    void DrawOverlays(Vec2 screenSize);
    void DrawCovers();

private:
    void SetDepthFromZero(bool fromZero) const;
    void SendFrame();
    void DrawSky();
    void DrawCalls(std::span<const DrawPlan::Call> calls, const Mat4& toClip);
    void DrawBlended(const Mat4& toClip);

    const DrawList* list = nullptr;
    bool canClipAtZero;
    FrameUniforms frame{};
    Programs programs;
    ShadowMap shadowMap;
    DrawPlan plan;
    std::unique_ptr<Texture> noiseMap;
    GpuObject frameBuffer{GpuObject::Kind::Buffer};
    GpuObject instances{GpuObject::Kind::Buffer};
    GpuObject flatArray{GpuObject::Kind::VertexArray};
    GpuObject flatVertices{GpuObject::Kind::Buffer};
    GpuObject flatIndices{GpuObject::Kind::Buffer};
    GpuObject emptyArray{GpuObject::Kind::VertexArray};
};

}  // namespace Engine
