/*
 * Lays a Strut along each pair of points and merges them all into one mesh. Lattice works out its
 * corner points, then calls Members once for the legs and once for the thinner braces.
 */
#include "modeller/kit/lattice.h"

#include "modeller/kit/extrusion.h"

namespace Modeller {

Model Members(const std::vector<std::pair<Vec3, Vec3>>& ends, float width, Material material) {
    Mesh all;
    for (const auto& [a, b] : ends) {
        const Model member = Strut(a, b, width, material);
        for (const Mesh& mesh : member.meshes) all.Append(mesh);
        all.solidColor = material.solidColor;
    }
    return Model{std::move(all)};
}

Model Lattice(const LatticeShape& shape, Material material) {
    constexpr float BraceShare = 0.6f;
    const int bays = std::max(shape.bays, 1);
    const auto corner = [&](int bay, int side) {
        const float t = static_cast<float>(bay) / static_cast<float>(bays);
        // With the default shape, bay 1 of 5 has `t` 0.2, so a width of 1.8, a half of 0.9 and a
        // height of 2.
        const float half = (shape.bottomWidth + (shape.topWidth - shape.bottomWidth) * t) / 2;
        constexpr std::array<Vec2, 4> Signs{Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}};
        // The remainder lets callers pass `side + 1` on the last side, where 4 comes back to
        // corner 0.
        const Vec2 sign = Signs[static_cast<std::size_t>(side % 4)];
        return Vec3{sign.x * half, t * shape.height, sign.y * half};
    };
    std::vector<std::pair<Vec3, Vec3>> legs, braces;
    for (int side = 0; side < 4; ++side) legs.emplace_back(corner(0, side), corner(bays, side));
    for (int bay = 0; bay < bays; ++bay) {
        for (int side = 0; side < 4; ++side) {
            braces.emplace_back(corner(bay + 1, side), corner(bay + 1, side + 1));
            braces.emplace_back(corner(bay, side), corner(bay + 1, side + 1));
            braces.emplace_back(corner(bay, side + 1), corner(bay + 1, side));
        }
    }
    Model lattice = Members(legs, shape.member, material);
    // Appended to the legs' own mesh so that the lattice stays one solid.
    for (Mesh& mesh : Members(braces, shape.member * BraceShare, material).meshes)
        lattice.meshes[0].Append(mesh);
    return lattice;
}

}  // namespace Modeller
