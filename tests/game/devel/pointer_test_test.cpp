/*
 * Pokes a panel with a simulated hand and checks the text that a `PointerTest` below it writes to
 * a label. `Panel` builds the poke surface with or without a pointable element and must come
 * first; `Poke` then moves the right hand in and out while recording the label. The last test
 * leaves out the panel and looks for a logged problem instead.
 */
#include "game/devel/pointer_test.h"
#include "engine/interaction/poke_interactor.h"
#include "engine/interaction/surface_interactable.h"
#include "engine/ui/label.h"
#include "support/user_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum HandSide;

class PointerTests : public UserTest {
protected:
    /// A poke panel with a `PointerTest` on a child, showing on `label`.
    PokeInteractable& Panel(bool withElement) {
        auto& panel = Spawn<PokeInteractable>();
        Object& object = panel.GetObject();
        object.SetPosition(Here);
        object.SetLocalScale({0.4f, 0.3f, 1});
        if (withElement) {
            // The element sits on an object of its own, so the name in the text, Press Me, is the
            // element's and not the panel's.
            Object& element = CreateObject("Press Me");
            panel.pointableElement = element.AddComponent<PointableElement>();
        }
        object.AddChild(
            "Tester", [this](Object& tester) { tester.AddComponent<PointerTest>().label = label; });
        return panel;
    }

    /// Pokes the panel and draws back, giving each text that the label showed on the way.
    std::vector<std::string> Poke() {
        user.mode = InputMode::Hands;
        ForHand<PokeInteractor>(Right);
        Shape(Right, HandShape::Point);
        // Starts 0.1 short of the panel and waits there, so the press comes from the movement in
        // `watch`.
        user.Reach(Right, At(Here - Vec3{0, 0, 0.1f}), Axis::Forward);
        Wait(0.6f);
        std::vector<std::string> shown;
        const auto watch = [&](Vec3 point) {
            user.Reach(Right, At(point), Axis::Forward);
            for (int frame = 0; frame < 45; ++frame) {
                Step();
                const std::string text{label.Text()};
                // Frames that repeat the last text add nothing, so 90 frames come down to a few
                // entries; the first is the text before the press.
                if (shown.empty() || shown.back() != text) shown.push_back(text);
            }
        };
        watch(Here);
        watch(Here - Vec3{0, 0, 0.1f});
        return shown;
    }

    static constexpr Vec3 Here{0, 1.2f, 0.5f};
    Label& label = Spawn<Label>();
};

TEST_F(PointerTests, ShowsThePokeInteractablesStateOnPressAndOnRelease) {
    Panel(true);
    EXPECT_THAT(Poke(), testing::ElementsAre("",
                                             "DOWN\nisActiveAndEnabled=True\nstate=Select\n"
                                             "PointableElement=Press Me (PointableElement)",
                                             "UP\nisActiveAndEnabled=True\nstate=Hover\n"
                                             "PointableElement=Press Me (PointableElement)"));
}

TEST_F(PointerTests, AnInteractableWithoutAnElementShowsAnEmptyOne) {
    Panel(false);
    EXPECT_THAT(Poke(), testing::Contains(
                            "DOWN\nisActiveAndEnabled=True\nstate=Select\nPointableElement="));
}

TEST_F(PointerTests, ATesterWithoutAPokeInteractableSaysSo) {
    Spawn<PointerTest>().label = label;
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_THAT(log.problems[0], testing::HasSubstr("no poke interactable"));
}

}  // namespace
}  // namespace Testing
