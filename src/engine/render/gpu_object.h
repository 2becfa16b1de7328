#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Owns one GL object. It may die on any thread, and before or after the GL context: the object is
/// deleted at the next drawing, or went with its context.
class GpuObject {
public:
    enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuObject(Kind kind) : kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject();

    /// The GL name, made on first use. Needs a current context.
    unsigned Name();

    /// True, once, when the object does not yet hold this revision of its owner's data.
    bool NeedsUpload(std::uint32_t revision);

    /// Deletes the objects whose owners have died. Needs a current context.
    static void CollectGarbage();
    /// Tells every object that a new context has taken the place of the one it was made in.
    static void StartContext();
    /// How many GL objects the current context holds for us, those awaiting deletion included.
    static std::size_t Held();

private:
    Kind kind;
    unsigned name = 0;
    std::uint32_t context = 0;
    std::int64_t uploaded = -1;
};

}  // namespace Engine
