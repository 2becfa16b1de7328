/*
 * Checks that the debug panel's switch is static: it holds while no panel exists, applies to one
 * made later, and shows or hides a live one at once.
 */
#include "game/core/debug_panel.h"

#include "support/world_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Game::DebugPanel;

class DebugPanels : public WorldTest {
protected:
    // The switch outlasts the world of a test, so it is turned off again for the next one.
    ~DebugPanels() override { DebugPanel::SetEnabled(false); }

    static DebugPanel& MakePanel() {
        Object& object = CreateObject("Panel", [](Object& root) {
            auto& panel = root.AddComponent<DebugPanel>();
            panel.canvas = root.AddChild("Canvas").AddComponent<Canvas>();
        });
        return *object.GetComponent<DebugPanel>();
    }
};

TEST_F(DebugPanels, TheSwitchOutlivesPanelsAndAppliesToTheLiveOne) {
    DebugPanel::SetEnabled(true);
    DebugPanel& first = MakePanel();
    EXPECT_TRUE(first.Active()) << "made after the switch";
    EXPECT_EQ(DebugPanel::Instance(), &first);

    DebugPanel::SetEnabled(false);
    EXPECT_FALSE(first.Active());

    Destroy(first.GetObject());
    Step();
    EXPECT_EQ(DebugPanel::Instance(), nullptr);
    // Turned on while there is no panel, so the next one made has only the stored switch to go by.
    DebugPanel::SetEnabled(true);
    EXPECT_TRUE(DebugPanel::Enabled());
    EXPECT_TRUE(MakePanel().Active());
}

}  // namespace
}  // namespace Testing
