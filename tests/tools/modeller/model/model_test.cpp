/*
 * Covers the operations that models are built from: smoothing, transforms, sums, roles, the
 * registry of named builders and the colours of materials. Small solids and bare anchors go
 * through one or two operations, and the results are read from vertices, node poses and parents.
 * Several tests lean on the same rule, that an operation on a model carries its nodes along with
 * its meshes.
 */
#include <gtest/gtest.h>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"
#include "tools/modeller/solid_checks.h"

namespace Modeller {
namespace {

TEST(Smooth, RoundsTheSideAndKeepsTheCreaseAtTheTop) {
    const Model cylinder = Cylinder(1, 2, Steel, 0);
    for (const Vertex& v : cylinder.meshes[0].vertices) {
        const Vec3 radial = glm::normalize(Vec3{v.position.x, 0, v.position.z});
        const bool onSide = v.position.y > 0.01f && v.position.y < 1.99f;
        if (onSide) {
            EXPECT_NEAR(glm::dot(v.normal, radial), 1, 1e-4f) << "smooth round the side";
        }
        // The rim has vertices for the side and for the top at the same place. Those that still
        // face outward belong to the side and are passed over.
        const bool onTop = v.position.y > 1.99f && glm::dot(v.normal, radial) < 0.9f;
        if (onTop) {
            EXPECT_NEAR(v.normal.y, 1, 1e-4f) << "a sharp rim at 90 degrees";
        }
    }
    // With a crease angle of 0 no edge is smoothed over, so the corners of a triangle take the
    // normal of its own face.
    const Model facets = cylinder.Smoothed(0);
    const Mesh& mesh = facets.meshes[0];
    // AreaVector takes the position of a triangle's first index, hence the steps of three.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 face = glm::normalize(mesh.AreaVector(t));
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(glm::dot(mesh.vertices[mesh.indices[t + k]].normal, face), 1, 1e-4f);
    }
    Testing::ExpectClosedAndOutward(facets, "facets");
}

TEST(Transform, AMirrorOrAStretchKeepsFacesAndNormalsOutward) {
    const Model part = Box({1, 2, 3}, Steel).Anchor("tip", {0.5f, 2, 1.5f}, 30);
    // Mirroring one axis reverses the winding of the triangles, which has to be turned back or the
    // solid would be inside out.
    const Model mirrored = part.Scaled({-1, 1, 1});
    Testing::ExpectClosedAndOutward(mirrored, "mirrored");
    EXPECT_NEAR(Testing::Volume(mirrored), Testing::Volume(part), 1e-4f);
    EXPECT_NEAR(mirrored.Find("tip")->pose.position.x, -0.5f, 1e-6f);
    Testing::ExpectClosedAndOutward(part.Scaled({3, 0.5f, 1}), "stretched");
    Testing::ExpectClosedAndOutward(part.Warped([](Vec3 p) {
        return Vec3{p.x * (1 + 0.2f * p.y), p.y, p.z};
    }),
                                    "warped");
}

TEST(Transform, TurnsFollowTheirAxesAndCarryNodes) {
    const Model anchor = Model{}.Anchor("a", {0, 0, 1});
    const auto at = [](const Model& m) { return m.Find("a")->pose.position; };
    EXPECT_NEAR(glm::distance(at(anchor.TurnY(90)), Vec3{1, 0, 0}), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(at(anchor.TurnX(-90)), Vec3{0, 1, 0}), 0, 1e-6f);
    // The calls apply in the order written: turned to +x first, then raised by 2.
    EXPECT_NEAR(glm::distance(at(anchor.TurnY(90).At(0, 2, 0)), Vec3{1, 2, 0}), 0, 1e-6f);
    const Model up = Model{}.Anchor("a", {0, 1, 0});
    EXPECT_NEAR(glm::distance(at(up.AlongX()), Vec3{1, 0, 0}), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(at(up.AlongZ()), Vec3{0, 0, 1}), 0, 1e-6f);
    // An anchor with no angle looks along +z, and the turn swings its heading as well as its
    // place.
    EXPECT_NEAR(glm::distance(anchor.TurnY(90).Find("a")->pose.Forward(), Vec3{1, 0, 0}), 0, 1e-6f);
}

TEST(Nodes, SumsRenameClashesAndPartsAdoptWhatTheyHold) {
    Model blade = Box({0.1f, 1, 0.1f}, Steel);
    blade.Anchor("tip", {0, 1, 0});
    // Adding the second blade renames its anchor to tip_2. Moving then makes the node "rotor",
    // which becomes the parent of both tips and the carrier of the meshes.
    Model rotor = (blade + blade.TurnZ(180)).Moving("rotor", {0, 0, 0.5f});
    ASSERT_TRUE(rotor.Find("tip") && rotor.Find("tip_2"));
    EXPECT_EQ(rotor.Find("tip_2")->parent, "rotor");
    EXPECT_TRUE(rotor.Find("rotor")->moving);
    for (const Mesh& mesh : rotor.meshes) EXPECT_EQ(mesh.node, "rotor");

    const Model named = (rotor + rotor).Prefixed("left_");
    EXPECT_EQ(named.Find("left_rotor_2")->parent, "");
    // The first rotor's own tip_2 keeps its name, so the second rotor's tips must take others. The
    // prefix has to reach the parent names too, or the links would break.
    EXPECT_EQ(named.Find("left_tip_2")->parent, "left_rotor");
    EXPECT_TRUE(named.Frozen().nodes.empty());
    EXPECT_EQ(named.Frozen().meshes.back().node, "");
}

TEST(Roles, MarkDropAndKeepTheCoreExtent) {
    const Model site =
        Box({1, 1, 1}, Steel) + Box({50, 0.1f, 50}, Grass).As(Surroundings | Walkable);
    EXPECT_NEAR(site.Extent().Size().x, 50, 1e-5f);
    EXPECT_NEAR(site.CoreExtent().Size().x, 1, 1e-5f);
    // One matching role is enough to drop a mesh that has two.
    EXPECT_EQ(site.Without(Walkable).meshes.size(), 1u);
}

TEST(Registry, BuildsByNameAndKnowsTheKinds) {
    const std::vector<std::string> props = Names(Kind::Prop);
    EXPECT_TRUE(std::ranges::is_sorted(props));
    EXPECT_NE(std::ranges::find(props, "flanged_pipe"), props.end());
    const std::vector<std::string> places = Names(Kind::Place);
    EXPECT_EQ(std::ranges::find(places, "flanged_pipe"), places.end());
    const std::optional<Model> pipe = Build("flanged_pipe");
    ASSERT_TRUE(pipe);
    EXPECT_TRUE(pipe->Find("inlet") && pipe->Find("outlet"));
    Testing::ExpectClosedAndOutward(*pipe, "the flanged pipe");
    // Part of a name finds nothing, and an unknown name gives an empty result.
    EXPECT_FALSE(Build("flanged"));
}

TEST(Material, ShadesMixesAndDecodesSrgb) {
    EXPECT_EQ(Paint(0x808080).Shade(0.5f).rgb, 0x404040);
    // Doubling 0x80 makes 256, which is held at 255. The mix below comes to 127.5 and rounds up to
    // 0x80.
    EXPECT_EQ(Paint(0x808080).Shade(2).rgb, 0xffffff);
    EXPECT_EQ(Paint(0x000000).Mix(Paint(0xff0000), 0.5f).rgb, 0x800000);
    EXPECT_NEAR(Paint(0x808080).Linear().x, 0.2158f, 1e-3f);
    EXPECT_FLOAT_EQ(Glass.Linear().w, 0.25f);
    EXPECT_FLOAT_EQ(Steel.Linear().w, 1);
}

}  // namespace
}  // namespace Modeller
