/*
 * Switches a robot's body parts between an interior and an exterior material and checks which
 * renderer slots change. The fixture hangs parts under the robot, each with a renderer and a
 * switcher, and the test then calls the robot alone, which has to reach the switchers itself.
 */
#include "game/robot/character_material_switcher.h"

#include "game/robot/robot_test.h"

namespace Testing {
namespace {

using Engine::Material;
using testing::ElementsAre;

class MaterialSwitching : public RobotTest {
protected:
    /// A part of the robot's body whose renderer has `slots` materials, switched in `slot`.
    Engine::MeshRenderer& AddPart(const std::string& name, std::size_t slots, int slot) {
        Engine::Object& part = robot.GetObject().AddChild(name);
        auto& renderer = part.AddComponent<Engine::MeshRenderer>();
        for (std::size_t i = 0; i < slots; ++i) {
            renderer.materials.push_back(Material::Lit(Engine::Colors::White));
        }
        auto& switcher = part.AddComponent<Robot::CharacterMaterialSwitcher>();
        switcher.materialIndex = slot;
        // The switcher gets the slot as asked, but its exterior material must come from a slot
        // that exists. Slot 3 of 1 is clamped to 0, and -1 becomes a huge unsigned number and is
        // clamped to 0 too. At least one slot is required.
        switcher.exteriorMaterial = renderer.materials.at(std::min<std::size_t>(slot, slots - 1));
        switcher.interiorMaterial = interior;
        return renderer;
    }

    Robot::RobotCharacter& robot = MakeRobot();
    std::shared_ptr<Material> interior = Material::Lit(Engine::Colors::Black);
};

TEST_F(MaterialSwitching, EachActivePartTakesItsVariantAndAWrongSlotIsToldAndSkipped) {
    // The two parts with wrong slots come before the good one, so the test also shows that a
    // skipped part does not end the switching.
    AddPart("Ear", 1, 3);
    AddPart("Belt", 1, -1);
    Engine::MeshRenderer& shell = AddPart("Shell", 2, 1);
    Engine::MeshRenderer& hidden = AddPart("Hidden", 1, 0);
    hidden.GetObject().SetActive(false);
    // A copy of the list, taken before the switch, whose shared pointers let the last check
    // compare the very same materials.
    const auto exterior = shell.materials;

    robot.SetInteriorMaterial();
    EXPECT_EQ(shell.materials[0], exterior[0]) << "only the switcher's own slot";
    EXPECT_EQ(shell.materials[1], interior);
    EXPECT_NE(hidden.materials[0], interior) << "a part that is off is left as it is";
    EXPECT_THAT(log.problems,
                ElementsAre("CharacterMaterialSwitcher on 'Robot/Ear' has no material slot 3",
                            "CharacterMaterialSwitcher on 'Robot/Belt' has no material slot -1"));

    robot.SetMaterialFromLevelEnvironment();
    EXPECT_EQ(shell.materials, exterior);
}

}  // namespace
}  // namespace Testing
