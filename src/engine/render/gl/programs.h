#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/bindings.h"

namespace Engine {

/// The `Frame` block that every shader shares.
struct FrameUniforms {
    static constexpr GLuint Binding = 0;

    Mat4 viewProjection;
    Mat4 clipToDirection;
    Mat4 worldToShadow;
    std::array<Vec4, 3> cascades;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 zenithColor;
    Vec4 horizonColor;
    Vec4 groundColor;
    Vec4 ambientAbove;
    Vec4 ambientBelow;
};

/// A linked pair of shaders. A uniform that it lacks has the location -1, which GL ignores.
struct Program {
    /// Throws with the driver's message when it does not compile.
    Program(std::string_view vertex, std::string_view fragment,
            std::span<const std::string> defines);

    GpuObject object{GpuObject::Kind::Program};
    GLint baseColor, mapPlacement, finish, emission, toClip;
};

/// Each call puts a program in use, compiling it the first time.
class Programs {
public:
    KeptVariants kept;

    void UseMaterial(const Material& material);
    void UseFlat(bool sprite, bool distanceField, const Mat4& toClip);
    void UseShadow(const Mat4& toClip);
    void UseSky();

private:
    std::array<std::optional<Program>, ShaderVariant::IndexLimit> surfaces;
    std::array<std::optional<Program>, 4> flats;
    std::optional<Program> shadow;
    std::optional<Program> sky;
};

}  // namespace Engine
