/*
 * Checks which objects hear of a pointer, and in what order. Most tests move the fixture's pointer
 * by hand with Point, giving a place and whether it is pressed; the last one goes through Input
 * with a mouse and a touch. The buttons write their events into one shared string, so the order
 * between two buttons is checked as well.
 */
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

    // Hands over the record and empties it, so each check covers just what happened since the one
    // before.
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(Pointers, APressStaysWithItsObjectAndClicksOnlyOverIt) {
    // The small image lies on top of button a but handles nothing, so what hits it goes to the
    // button. The press starts on it and ends at -130, off the image but still on the button, and
    // so it is a click.
    Add(AddButton(root, "a", {-100, 0}), {0, 0}, {20, 20});
    AddButton(root, "b", {100, 0});

    Point({-100, 0}, true);
    Point({-130, 0});
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click ");

    Point({-130, 0}, true);
    // The hover moves on to b, but the release still belongs to a, where the press began, and
    // neither gets a click.
    Point({100, 0}, true);
    Point({100, 0});
    EXPECT_EQ(Heard(), "a:down a:exit b:enter a:up ");

    Point({100, 0}, true);
    // Cancelling ends both the hover and the press, with an up but no click.
    pointer.Cancel();
    EXPECT_EQ(Heard(), "b:down b:exit b:up ");
}

TEST_F(Pointers, ATargetMayEndInTheMiddleOfAPress) {
    Object& button = AddButton(root, "a", {0, 0});
    Point({0, 0}, true);
    Destroy(button);
    // The button is destroyed while pressed. The release that follows has nobody to tell and must
    // not reach the object that is gone.
    Step();
    Point({0, 0});
    EXPECT_EQ(Heard(), "a:enter a:down ");
}

TEST_F(Pointers, TheTopmostGraphicThatCanBeHitIsTheTarget) {
    Object& under = AddButton(root, "under", {0, 0});
    Object& window = Add<RectClip>(root, {0, 0}, {20, 20}).GetObject();
    // The button is 100 wide but its window clips it to 10 on either side of the centre, so x = 15
    // misses it and hits the one below.
    Object& over = AddButton(window, "over", {0, 0});
    EXPECT_EQ(canvas.TargetAt({5, 0, 0}), &over);
    EXPECT_EQ(canvas.TargetAt({15, 0, 0}), &under);

    // Scaled to nothing, it has no area left to hit.
    over.SetLocalScale(0);
    EXPECT_EQ(canvas.TargetAt({5, 0, 0}), &under);
    over.SetLocalScale(1);
    window.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(canvas.TargetAt({5, 0, 0}), &under);
}

/// Writes down the moves and drags that it hears, with the objects under the pointer.
class Tracker final : public Component, public HoverHandler, public DragHandler {
public:
    std::vector<std::string> heard;

private:
    void OnPointerMove(const PointerEvent& event) override { Note("move", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void Note(const char* what, const PointerEvent& event) {
        std::string line = fmt::format("{} {},{}", what, event.position.x, event.position.y);
        // The names come from the innermost object outwards, up to the canvas.
        for (const auto& object : event.hovered) line += " " + object->Name();
        heard.push_back(line);
    }
};

TEST_F(Pointers, MovesReachWhatIsHoveredAndADragFollowsItsPressAnywhere) {
    Object& panel = Add(root, {0, 0}, {100, 100}).GetObject();
    panel.SetName("panel");
    Add(panel, {20, 0}, {20, 20}).GetObject().SetName("knob");
    auto& tracker = panel.AddComponent<Tracker>();

    Point({20, 0});
    // A press that moves as it begins is still a move. At x = 150 the pointer has left the panel,
    // which then hears a drag but no move, and the release in the same place adds nothing.
    Point({21, 0}, true);
    Point({150, 10}, true);
    Point({150, 10}, false);
    Point({-30, 10});
    EXPECT_THAT(tracker.heard,
                testing::ElementsAre("move 20,0 knob panel Canvas", "move 21,0 knob panel Canvas",
                                     "drag 150,10", "move -30,10 panel Canvas"));
}

TEST_F(Pointers, TheMouseAndATouchEachClickAScaledScreenCanvasOnce) {
    auto& screen = Spawn<Canvas>(Canvas::Space::Screen);
    screen.SetScaleFactor(2);
    AddButton(screen.GetObject(), "a", {100, 0});
    Input& input = Use<Input>();

    input.ReportMouse({930, 360});
    // Press and release both arrive before the next step, and neither may be lost: such a quick
    // click must still count.
    input.ReportButton(MouseButton::Left, true);
    input.ReportButton(MouseButton::Left, false);
    Step(3);
    // At scale 2 the button is 200 pixels wide, so going 200 to the left is enough to leave it.
    input.ReportMouse({730, 360});
    Step();
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit ");

    input.ReportTouch(7, {840, 360});
    input.ReportTouchEnd(7);
    // A lifted finger hovers over nothing, so the exit comes without a further move. The extra
    // steps would show up any event sent twice.
    Step(5);
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit ");
}

}  // namespace
}  // namespace Engine
