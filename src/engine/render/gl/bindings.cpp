/*
 * Moves textures and meshes into OpenGL when their revision asks for it, and issues indexed,
 * instanced draws. DrawInstances sets the culling state, binds the mesh, points its placement
 * attributes at the streamed instances and ends in DrawTriangles. Order matters, because an
 * attribute is recorded in whichever vertex array is bound and refers to whichever array buffer is
 * bound.
 */
#include "engine/render/gl/bindings.h"

namespace Engine {
namespace {

constexpr GLuint PositionAt = 0, NormalAt = 1, UvAt = 2, ColorAt = 3, PlacementAt = 4;
constexpr GLuint PlacementRows = 3;

template <typename T>
GLsizeiptr Bytes(const std::vector<T>& values) {
    return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

// Lays the arrays one after another in a single buffer: four vertices put normals at byte 48, uvs
// at 96 and colours at 128. An empty array takes no room and its attribute is not set up.
void UploadVertices(const MeshData& data) {
    glBufferData(GL_ARRAY_BUFFER,
                 Bytes(data.positions) + Bytes(data.normals) + Bytes(data.uvs) + Bytes(data.colors),
                 nullptr, GL_STATIC_DRAW);
    GLintptr offset = 0;
    const auto place = [&](GLuint location, const auto& values, int size, GLenum type) {
        if (values.empty()) return;
        glBufferSubData(GL_ARRAY_BUFFER, offset, Bytes(values), values.data());
        SetAttribute(location, size, type, 0, static_cast<std::size_t>(offset));
        offset += Bytes(values);
    };
    place(PositionAt, data.positions, 3, GL_FLOAT);
    place(NormalAt, data.normals, 3, GL_FLOAT);
    place(UvAt, data.uvs, 2, GL_FLOAT);
    place(ColorAt, data.colors, 4, GL_UNSIGNED_BYTE);
}

}  // namespace

void BindTexture(const Texture& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.gpu.Name());
    if (!texture.gpu.NeedsUpload(texture.revision)) return;

    const bool single = texture.format == PixelFormat::Single;
    // Rows have no padding: five single-channel pixels take 5 bytes, where the default alignment
    // of 4 would read 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.size.x, texture.size.y, 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void BindMesh(const Mesh& mesh) {
    glBindVertexArray(mesh.vertexArray.Name());
    // The constant colour belongs to the context, not to the vertex array, so it is set at each
    // bind and not only on upload.
    if (mesh.data.colors.empty()) glVertexAttrib4f(ColorAt, 1, 1, 1, 1);
    if (!mesh.vertexArray.NeedsUpload(mesh.revision)) return;

    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer.Name());
    UploadVertices(mesh.data);
    // The vertex array remembers this binding, so later binds need only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.data.indices), mesh.data.indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint row = 0; row < PlacementRows; ++row) glVertexAttribDivisor(PlacementAt + row, 1);
}

void SetAttribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void DrawTriangles(MeshPart part, std::uint32_t copies) {
    // GL wants a byte offset here: index 6 lies at 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(part.firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(copies));
}

void DrawInstances(const DrawPlan::Call& call, GpuObject& instances) {
    const DrawList::MeshItem& item = *call.item;
    SetEnabled(GL_CULL_FACE, !item.material->doubleSided);
    // Mirroring reverses the winding, so the front side is switched to keep culling the back.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    BindMesh(*item.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    constexpr std::size_t Stride = sizeof(glm::mat3x4);
    // The draw call takes no first instance, so the offset carries it: with a stride of 48, row 2
    // of instance 10 starts at 480 + 32 = 512.
    for (GLuint row = 0; row < PlacementRows; ++row)
        SetAttribute(PlacementAt + row, 4, GL_FLOAT, Stride,
                     call.firstInstance * Stride + row * sizeof(Vec4));
    DrawTriangles(item.part, call.instanceCount);
}

}  // namespace Engine
