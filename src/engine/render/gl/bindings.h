#pragma once

#include <epoxy/gl.h>

#include "engine/render/draw_plan.h"

namespace Engine {

/// The texture units that the shaders' samplers are tied to.
namespace Unit {
inline constexpr int BaseMap = 0;
inline constexpr int DistanceMap = 1;
inline constexpr int NoiseMap = 2;
inline constexpr int ShadowMap = 3;
}  // namespace Unit

/// Both bind, and first upload whatever has changed.
void BindTexture(const Texture& texture, int unit);
void BindMesh(const Mesh& mesh);

/// Points an attribute of the bound vertex array into the bound buffer. Integers become 0..1.
void SetAttribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset);

/// Binds a buffer and replaces all that it holds.
template <typename T>
void Stream(GpuObject& buffer, GLenum target, std::span<const T> values) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(),
                 GL_STREAM_DRAW);
}

void SetEnabled(GLenum capability, bool enabled);

/// Draws copies of the bound indices.
void DrawTriangles(MeshPart part, std::uint32_t copies = 1);

/// Draws a mesh call with the program in use. `instances` holds its plan's instances.
void DrawInstances(const DrawPlan::Call& call, GpuObject& instances);

}  // namespace Engine
