#include "modeller/process/glb.h"

#include <fstream>

#include <gtest/gtest.h>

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

    ASSERT_EQ(read.nodes.size(), 2u);
    const Node* part = read.Find("wheel");
    const Node* rim = read.Find("rim");
    ASSERT_TRUE(part && rim);
    EXPECT_TRUE(part->moving);
    EXPECT_EQ(rim->parent, "wheel");
    EXPECT_LT(glm::distance(rim->pose.position, model.Find("rim")->pose.position), 1e-5f);
    EXPECT_LT(glm::distance(rim->pose.Forward(), model.Find("rim")->pose.Forward()), 1e-5f);

    ASSERT_EQ(read.meshes.size(), model.meshes.size());
    EXPECT_NEAR(Testing::Volume(read), Testing::Volume(model), 1e-3f) << "faces still point out";
    for (const Mesh& mesh : read.meshes) {
        const Mesh& given = *std::ranges::find_if(model.meshes, [&](const Mesh& m) {
            return m.roles == mesh.roles && m.node == mesh.node && m.solidColor == mesh.solidColor;
        });
        EXPECT_LT(glm::distance(mesh.vertices[0].color, given.vertices[0].color), 2e-3f);
        EXPECT_EQ(mesh.vertices[0].shading, given.vertices[0].shading);
        EXPECT_LT(glm::distance(mesh.Extent().min, given.Extent().min), 1e-5f) << "+z stays +z";
    }
}

TEST(Glb, ADamagedFileThrows) {
    const Testing::TemporaryFolder folder;
    std::ofstream{folder.Path() / "bad.glb"} << "glTF but not really";
    EXPECT_THROW(ReadGlb(folder.Path() / "bad.glb"), std::runtime_error);
    EXPECT_THROW(ReadGlb(folder.Path() / "missing.glb"), std::runtime_error);
    EXPECT_THROW(WriteGlb(Box({1, 1, 1}, Steel), folder.Path() / "no" / "such" / "m.glb"),
                 std::runtime_error);
}

}  // namespace
}  // namespace Modeller
