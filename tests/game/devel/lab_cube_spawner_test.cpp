/*
 * Checks that the spawner makes numbered cubes from a template and rejects templates that yield
 * none, and that a cube's scale reaches its object.
 */
#include "game/devel/lab_cube_spawner.h"

#include "game/devel/lab_cube.h"
#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;

class LabCubeSpawners : public WorldTest {
protected:
    static Template CubeTemplate() {
        return {"LabCube", [](Object& cube) { cube.AddComponent<LabCube>(); }};
    }
};

TEST_F(LabCubeSpawners, NumberCubesFromZeroInTheOrderMade) {
    auto& spawner = Spawn<LabCubeSpawner>();
    spawner.labCubePrefab = CubeTemplate();
    EXPECT_EQ(LabCubeSpawner::Instance(), &spawner);

    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        LabCube* cube = spawner.SpawnLabCube();
        ASSERT_NE(cube, nullptr);
        names.push_back(cube->GetObject().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LabCube [0]", "LabCube [1]", "LabCube [2]"}));
    // The counter holds the number for the next cube, so it is 3 after cubes 0 to 2.
    EXPECT_EQ(spawner.spawnedCubesCounter, 3);

    Destroy(spawner.GetObject());
    // The frame lets the destruction finish, after which the instance must read as null and not
    // point at the old spawner.
    Step();
    EXPECT_EQ(LabCubeSpawner::Instance(), nullptr);
}

TEST_F(LabCubeSpawners, ATemplateWithoutACubeIsNamedAndCountsNothing) {
    auto& spawner = Spawn<LabCubeSpawner>();
    // No template is set yet, so this call gives the first of the two problems counted below; the
    // "Ball" template gives the second.
    EXPECT_EQ(spawner.SpawnLabCube(), nullptr);
    spawner.labCubePrefab = {"Ball", [](Object&) {}};
    EXPECT_EQ(spawner.SpawnLabCube(), nullptr);
    EXPECT_EQ(log.problems.size(), 2u);
    EXPECT_THAT(log.problems.back(), testing::HasSubstr("'Ball' makes no LabCube"));

    spawner.labCubePrefab = CubeTemplate();
    // The two failed calls used up no number, so the first real cube is still 0.
    EXPECT_EQ(spawner.SpawnLabCube()->GetObject().Name(), "LabCube [0]");
}

TEST_F(LabCubeSpawners, ACubesScaleSizesItsObject) {
    auto& cube = Spawn<LabCube>();
    cube.SetScale(0.25f);
    EXPECT_EQ(cube.Scale(), 0.25f);
    // The single number is applied to all three axes.
    EXPECT_EQ(cube.GetObject().LocalScale(), Vec3{0.25f});
}

}  // namespace
}  // namespace Testing
