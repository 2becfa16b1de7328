/*
 * Draws the sun's depth maps and skips a cascade whose content is unchanged. For each layer Update
 * plans the casters within that cascade's frustum, hashes the plan with the matrix, and compares
 * the hash with the one kept from the last drawing. Only on a difference is the layer cleared,
 * drawn and its hash stored.
 */
#include "engine/render/gl/shadow_map.h"

namespace Engine {
namespace {

template <typename T>
void Mix(std::size_t& hash, const T& value) {
    constexpr std::size_t Prime = 1099511628211;
    hash = hash * Prime +
           std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

/// A pointer is mixed by its address, not by what it points at.
template <typename T>
void Mix(std::size_t& hash, const T* pointer) {
    Mix(hash, reinterpret_cast<std::uintptr_t>(pointer));
}

// The matrix is part of the hash, so a moved cascade is redrawn even when its casters stand still.
std::size_t Fingerprint(const DrawPlan& plan, const Mat4& toClip) {
    std::size_t hash = 0;
    Mix(hash, toClip);
    for (const glm::mat3x4& instance : plan.instances) Mix(hash, instance);
    for (const DrawPlan::Call& call : plan.opaque) {
        Mix(hash, call.item->mesh);
        Mix(hash, call.item->part);
        Mix(hash, call.item->bounds);
    }
    return hash;
}

}  // namespace

ShadowMap::ShadowMap() {
    constexpr GLenum Array = GL_TEXTURE_2D_ARRAY;
    glBindTexture(Array, texture.Name());
    glTexStorage3D(Array, 1, GL_DEPTH_COMPONENT16, ShadowLayout::MapSize, ShadowLayout::MapSize,
                   ShadowLayout::Cascades);
    glTexParameteri(Array, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(Array, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(Array, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader's sampler2DArrayShadow needs comparison mode; a lookup then gives the lit share,
    // not a depth.
    glTexParameteri(Array, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    const GLenum none = GL_NONE;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    // There is no colour attachment, and this setting stays with the framebuffer, so once is
    // enough.
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

void ShadowMap::Update(const ShadowLayout& layout, const DrawList& list, Programs& programs) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, ShadowLayout::MapSize, ShadowLayout::MapSize);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear obeys the depth mask, so with writes off the layers would keep their old depths.
    glDepthMask(GL_TRUE);
    glClearDepthf(1);

    for (int layer = 0; layer < ShadowLayout::Cascades; ++layer) {
        const Mat4 toClip = layout.WorldToCascade(layer);
        plan.PlanShadow(list, Frustum{toClip});
        const std::size_t fingerprint = Fingerprint(plan, toClip);
        // A skipped layer keeps its depths from an earlier call.
        if (drawn.at(layer) == fingerprint) continue;

        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, texture.Name(), 0, layer);
        glClear(GL_DEPTH_BUFFER_BIT);
        programs.UseShadow(toClip);
        Stream<glm::mat3x4>(instances, GL_ARRAY_BUFFER, plan.instances);
        for (const DrawPlan::Call& call : plan.opaque) DrawInstances(call, instances);
        drawn.at(layer) = fingerprint;
    }
    glActiveTexture(GL_TEXTURE0 + Unit::ShadowMap);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Name());
}

}  // namespace Engine
