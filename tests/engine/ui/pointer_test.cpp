#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

class Pointers : public Testing::CanvasTest {
protected:
    Object& AddButton(Object& parent, const std::string& name, Vec2 position) {
        Object& object = Add(parent, position, {100, 100}).GetObject();
        auto& button = object.AddComponent<Button>();
        for (const auto& [event, word] : {std::pair{&button.onEnter, "enter"},
                                          {&button.onExit, "exit"},
                                          {&button.onDown, "down"},
                                          {&button.onUp, "up"},
                                          {&button.onClick, "click"}}) {
            event->Subscribe([this, line = name + ":" + word + " "] { heard += line; });
        }
        return object;
    }

    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(Pointers, APressStaysWithItsObjectAndClicksOnlyOverIt) {
    Add(AddButton(root, "a", {-100, 0}), {0, 0}, {20, 20});
    AddButton(root, "b", {100, 0});

    Point({-100, 0}, true);
    Point({-130, 0});
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click ");

    Point({-130, 0}, true);
    Point({100, 0}, true);
    Point({100, 0});
    EXPECT_EQ(Heard(), "a:down a:exit b:enter a:up ");

    Point({100, 0}, true);
    pointer.Cancel();
    EXPECT_EQ(Heard(), "b:down b:exit b:up ");
}

TEST_F(Pointers, ATargetMayEndInTheMiddleOfAPress) {
    Object& button = AddButton(root, "a", {0, 0});
    Point({0, 0}, true);
    Destroy(button);
    Step();
    Point({0, 0});
    EXPECT_EQ(Heard(), "a:enter a:down ");
}

TEST_F(Pointers, TheTopmostGraphicThatCanBeHitIsTheTarget) {
    Object& under = AddButton(root, "under", {0, 0});
    Object& window = Add<RectClip>(root, {0, 0}, {20, 20}).GetObject();
    Object& over = AddButton(window, "over", {0, 0});
    EXPECT_EQ(canvas.TargetAt({5, 0, 0}), &over);
    EXPECT_EQ(canvas.TargetAt({15, 0, 0}), &under);

    over.SetLocalScale(0);
    EXPECT_EQ(canvas.TargetAt({5, 0, 0}), &under);
    over.SetLocalScale(1);
    window.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(canvas.TargetAt({5, 0, 0}), &under);
}

TEST_F(Pointers, TheMouseAndATouchEachClickAScaledScreenCanvasOnce) {
    auto& screen = Spawn<Canvas>(Canvas::Space::Screen);
    screen.SetScaleFactor(2);
    AddButton(screen.GetObject(), "a", {100, 0});
    Input& input = Use<Input>();

    input.ReportMouse({930, 360});
    input.ReportButton(MouseButton::Left, true);
    input.ReportButton(MouseButton::Left, false);
    Step(3);
    input.ReportMouse({730, 360});
    Step();
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit ");

    input.ReportTouch(7, {840, 360});
    input.ReportTouchEnd(7);
    Step(5);
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit ");
}

}  // namespace
}  // namespace Engine
