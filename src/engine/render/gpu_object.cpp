/*
 * Creates GL objects on first use and deletes them late, so that an owner can die on a thread
 * without a GL context. The destructor only queues the name, and `CollectGarbage` later deletes
 * what is queued. `StartContext` raises a context number that each object compares with its own,
 * so a name from an older context is neither deleted nor used again. The mutex guards the queue
 * and the count.
 */
#include "engine/render/gpu_object.h"

#include <mutex>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

namespace Engine {
namespace {

using Kind = GpuObject::Kind;

struct Graveyard {
    std::mutex mutex;
    // Starts at 1 while an object starts at 0, so the first call of `Name` finds a mismatch and
    // creates the GL object.
    std::uint32_t context = 1;
    std::vector<std::pair<Kind, GLuint>> dead;
    std::size_t held = 0;  ///< Made in this context and not yet deleted.
};

// Never destroyed, because shared meshes and textures die after main() in no known order.
Graveyard& TheGraveyard() {
    static auto* const graveyard = new Graveyard;
    return *graveyard;
}

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

}  // namespace

GpuObject::~GpuObject() {
    if (name == 0) return;
    Graveyard& graveyard = TheGraveyard();
    const std::scoped_lock lock{graveyard.mutex};
    // In a newer context the same number may name another object, so a name from an older one is
    // dropped.
    if (context == graveyard.context) graveyard.dead.emplace_back(kind, name);
}

unsigned GpuObject::Name() {
    // Only the main thread changes the context's number, so it may read it without the lock.
    if (const std::uint32_t current = TheGraveyard().context; context != current) {
        context = current;
        name = Create(kind);
        // The new object holds no data yet. No unsigned revision equals -1, so the next
        // `NeedsUpload` returns true, even for revision 0.
        uploaded = -1;
        Graveyard& graveyard = TheGraveyard();
        const std::scoped_lock lock{graveyard.mutex};
        ++graveyard.held;
    }
    return name;
}

bool GpuObject::NeedsUpload(std::uint32_t revision) {
    // Must come first, because it may reset `uploaded` after a change of context.
    Name();
    return std::exchange(uploaded, revision) != revision;
}

void GpuObject::CollectGarbage() {
    Graveyard& graveyard = TheGraveyard();
    const std::scoped_lock lock{graveyard.mutex};
    for (const auto& [kind, name] : graveyard.dead) Delete(kind, name);
    // Must come before the queue is cleared, while its size still tells how many were deleted.
    graveyard.held -= graveyard.dead.size();
    graveyard.dead.clear();
}

void GpuObject::StartContext() {
    Graveyard& graveyard = TheGraveyard();
    const std::scoped_lock lock{graveyard.mutex};
    // These names went with the old context, and deleting them now could hit objects of the new
    // one.
    graveyard.dead.clear();
    graveyard.held = 0;
    ++graveyard.context;
}

std::size_t GpuObject::Held() {
    Graveyard& graveyard = TheGraveyard();
    const std::scoped_lock lock{graveyard.mutex};
    return graveyard.held;
}

}  // namespace Engine
