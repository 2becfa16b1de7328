/*
 * Writes models to a temporary folder with WriteGlb, reads them back with ReadGlb and compares the
 * two. A glTF sample that WriteGlb did not make covers pictures and inherited roles. The remaining
 * tests take the edge cases: parents that do not exist, models without meshes, and paths that
 * cannot be read or written.
 */
#include "modeller/process/glb.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/gltf_sample.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"
#include "support/temporary_folder.h"
#include "tools/modeller/solid_checks.h"

namespace Modeller {
namespace {

TEST(Glb, ARoundTripKeepsNodesRolesColoursAndHandedness) {
    Model wheel = Cylinder(0.5f, 0.2f, Copper).At(0, 0, 2);
    wheel.Anchor("rim", {0.5f, 0.1f, 2}, 90);
    Model model = Box({4, 0.1f, 4}, Grass).As(Walkable | Surroundings) + Box({1, 1, 1}, Glass) +
                  wheel.Moving("wheel", {0, 0.1f, 2}).TurnY(30);
    const Testing::TemporaryFolder folder;
    WriteGlb(model, folder.Path() / "model.glb");
    const Model read = ReadGlb(folder.Path() / "model.glb");

    // The wheel and its anchor are the only nodes; the two boxes belong to none.
    ASSERT_EQ(read.nodes.size(), 2u);
    const Node* part = read.Find("wheel");
    const Node* rim = read.Find("rim");
    ASSERT_TRUE(part && rim);
    EXPECT_TRUE(part->moving);
    EXPECT_EQ(rim->parent, "wheel");
    EXPECT_LT(glm::distance(rim->pose.position, model.Find("rim")->pose.position), 1e-5f);
    EXPECT_LT(glm::distance(rim->pose.Forward(), model.Find("rim")->pose.Forward()), 1e-5f);

    ASSERT_EQ(read.meshes.size(), model.meshes.size());
    // The volume is signed: mirroring one axis without reversing the triangles' winding would turn
    // it negative.
    EXPECT_NEAR(Testing::Volume(read), Testing::Volume(model), 1e-3f) << "faces still point out";
    for (const Mesh& mesh : read.meshes) {
        // Paired by what they carry instead of by index, so the reader may return them in another
        // order.
        const Mesh& given = *std::ranges::find_if(model.meshes, [&](const Mesh& m) {
            return m.roles == mesh.roles && m.node == mesh.node && m.solidColor == mesh.solidColor;
        });
        EXPECT_LT(glm::distance(mesh.vertices[0].color, given.vertices[0].color), 2e-3f);
        EXPECT_EQ(mesh.vertices[0].shading, given.vertices[0].shading);
        // The boxes straddle z = 0, so a mirrored z would leave their extents alike; the wheel was
        // built away from it, at z = 2.
        EXPECT_LT(glm::distance(mesh.Extent().min, given.Extent().min), 1e-5f) << "+z stays +z";
    }
}

TEST(Glb, AForeignFileGivesItsPicturesAsColoursAndPassesRolesDown) {
    Testing::GltfSample sample;
    // Node 0's role has to reach the meshes on both Left and Right, node 1's only the one on
    // Right.
    sample.json["nodes"][0]["extras"] = {{"walkable", true}};
    sample.json["nodes"][1]["extras"] = {{"detail", true}};
    const Testing::TemporaryFolder folder;
    const Model read = ReadGlb(sample.WriteBinary(folder.Path()));

    ASSERT_EQ(read.nodes.size(), 3u);
    EXPECT_EQ(read.Find("Left")->parent, "Group");
    EXPECT_NEAR(read.Find("Right")->pose.position.x, 0.6f, 1e-6f);
    ASSERT_EQ(read.meshes.size(), 2u);
    for (const Mesh& mesh : read.meshes) {
        EXPECT_TRUE(mesh.Has(Walkable)) << mesh.node;
        EXPECT_EQ(mesh.Has(Detail), mesh.node == "Right");
        EXPECT_EQ(mesh.vertices[0].shading, Shading::Glow) << "it is unlit";
        for (const Vertex& v : mesh.vertices) {
            // Left is green above y = 0 and blue from there down, so a picture read upside down
            // would swap the two.
            const Vec4 expected = mesh.node == "Right" ? Vec4{1, 0, 0, 1}
                                  : v.position.y > 0   ? Vec4{0, 1, 0, 1}
                                                       : Vec4{0, 0, 1, 1};
            EXPECT_LT(glm::distance(v.color, expected), 1e-3f)
                << mesh.node << " at " << v.position.y;
        }
    }
    // The square faces glTF's +z, toward its viewer; here that is -z, toward one who looks along
    // +z.
    EXPECT_LT(read.meshes[0].AreaVector(0).z, 0);
}

TEST(Glb, WhatNamesAMissingNodeRidesOnTheRoot) {
    Model model = Box({1, 1, 1}, Steel);
    // No node is called "gone", yet the mesh and the node that name it must survive, with an empty
    // name in its place.
    model.meshes[0].node = "gone";
    model.nodes.push_back({"orphan", "gone", {{1, 0, 0}}});
    const Testing::TemporaryFolder folder;
    WriteGlb(model, folder.Path() / "orphans.glb");
    const Model read = ReadGlb(folder.Path() / "orphans.glb");
    ASSERT_EQ(read.meshes.size(), 1u);
    EXPECT_EQ(read.meshes[0].node, "");
    ASSERT_TRUE(read.Find("orphan"));
    EXPECT_EQ(read.Find("orphan")->parent, "");
}

TEST(Glb, AnEmptyModelStillMakesAFileThatReads) {
    const Testing::TemporaryFolder folder;
    WriteGlb(Model{}, folder.Path() / "empty.glb");
    EXPECT_EQ(ReadGlb(folder.Path() / "empty.glb").TriangleCount(), 0u);
    WriteGlb(Model{}.Anchor("alone", {1, 2, 3}), folder.Path() / "anchor.glb");
    const Model anchor = ReadGlb(folder.Path() / "anchor.glb");
    ASSERT_EQ(anchor.nodes.size(), 1u);
    EXPECT_NEAR(anchor.nodes[0].pose.position.z, 3, 1e-6f);
}

TEST(Glb, ADamagedFileThrows) {
    const Testing::TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadGlb opens it. It begins with the four letters that open a binary glTF file, so checking
    // those alone would not reject it.
    std::ofstream{folder.Path() / "bad.glb"} << "glTF but not really";
    EXPECT_THROW(ReadGlb(folder.Path() / "bad.glb"), std::runtime_error);
    EXPECT_THROW(ReadGlb(folder.Path() / "missing.glb"), std::runtime_error);
    // WriteGlb must report the absent folders by throwing.
    EXPECT_THROW(WriteGlb(Box({1, 1, 1}, Steel), folder.Path() / "no" / "such" / "m.glb"),
                 std::runtime_error);
}

}  // namespace
}  // namespace Modeller
