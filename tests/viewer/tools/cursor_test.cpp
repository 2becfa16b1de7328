#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/world_test.h"
#include "viewer/app_environment.h"
#include "viewer/tools/cursor_button.h"
#include "viewer/tools/cursor_manager.h"

namespace Viewer {
namespace {

using namespace Engine;

/// Two marked controls side by side on a screen canvas of 320 x 200, and the cursor's manager.
class Cursor : public ::Testing::WorldTest {
protected:
    Cursor() {
        Use<Screen>().size = {320, 200};
        manager.pointerCursor = pointer;
        Step();
    }
    ~Cursor() override { AppEnvironment::IsMobile = false; }

    /// 80 x 60 from its bottom left corner.
    Object& AddButton(Vec2 corner) {
        Object& control = canvasObject.AddChild("Button");
        RectOf(control).Place(Anchor::BottomLeft, corner, {80, 60});
        control.AddComponent<Image>().SetColor(Colors::Blue);
        control.AddComponent<CursorButton>();
        return control;
    }

    void MouseTo(Vec2 position) {
        Use<Input>().ReportMouse(position);
        Step();
    }

    bool Pointing() const { return Use<Screen>().cursor == pointer; }

    std::shared_ptr<Texture> pointer = std::make_shared<Texture>(PixelSize{32, 32});
    CursorManager& manager = Spawn<CursorManager>();
    Object& canvasObject = []() -> Object& {
        Object& object = CreateObject("Canvas");
        object.AddComponent<Canvas>(Canvas::Space::Screen);
        return object;
    }();
    Object& left = AddButton({40, 70});
    Object& right = AddButton({110, 70});
};

TEST_F(Cursor, PointsOverAControlAndComesBackOffIt) {
    MouseTo({80, 100});
    EXPECT_TRUE(Pointing());
    EXPECT_EQ(Use<Screen>().cursorHotSpot, CursorManager::PointerHotSpot);
    MouseTo({280, 20});
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
    EXPECT_EQ(Use<Screen>().cursorHotSpot, Vec2{0});
}

TEST_F(Cursor, LeavingOneControlForTheNextKeepsTheNextOnesPointer) {
    // The controls overlap from 110 to 120, so the mouse is over both before it leaves the first.
    MouseTo({100, 100});
    MouseTo({115, 100});
    MouseTo({160, 100});
    EXPECT_TRUE(Pointing());
    MouseTo({280, 20});
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
}

TEST_F(Cursor, AControlInsideAnotherGivesTheCursorBackToIt) {
    // A button of 20 x 20 at the left control's bottom left corner.
    Object& inner = left.AddChild("Inner");
    RectOf(inner).Place(Anchor::BottomLeft, {0, 0}, {20, 20});
    inner.AddComponent<Image>();
    inner.AddComponent<CursorButton>();
    MouseTo({80, 100});
    MouseTo({50, 80});
    MouseTo({80, 100});
    EXPECT_TRUE(Pointing()) << "still over the outer control";
    MouseTo({280, 20});
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
}

TEST_F(Cursor, AControlThatGoesFromUnderTheMouseTakesItsPointerAlong) {
    MouseTo({80, 100});
    left.SetActive(false);
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
    MouseTo({150, 100});
    Destroy(right);
    Step();
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
}

TEST_F(Cursor, AnIdOfNoneResetsWhateverSetIt) {
    manager.SetCursor(CursorType::Pointer, left.Id());
    manager.ResetCursor(right.Id());
    EXPECT_TRUE(Pointing());
    manager.ResetCursor(0);
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
}

TEST_F(Cursor, ATouchDeviceKeepsTheSystemsCursor) {
    AppEnvironment::IsMobile = true;
    MouseTo({80, 100});
    EXPECT_EQ(Use<Screen>().cursor, nullptr);
    // Nor does a reset undo a cursor that was set before.
    AppEnvironment::IsMobile = false;
    MouseTo({150, 100});
    AppEnvironment::IsMobile = true;
    manager.ResetCursor(0);
    EXPECT_TRUE(Pointing());
}

TEST_F(Cursor, TheCookedPointerIsDrawnWithItsFingertipOnTheMouse) {
    const auto cooked = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                        "content/pictures/viewer/cursor_pointer.png";
    manager.pointerCursor = pointer = Texture::Decode(cooked);
    ASSERT_EQ(pointer->Size(), PixelSize(32, 32));
    MouseTo({80, 100});
    const Picture picture = Use<Renderer>().Screenshot();
    if (const char* folder = std::getenv("ORVANTA_PICTURES")) {
        WritePng(picture, std::filesystem::path(folder) / "cursor_over_button.png");
    }
    // The fingertip's outline is dark on the blue control just below the mouse, and the hand's
    // white shows further down; above the mouse there is only the control.
    const auto white = [](Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const auto blue = [](Color32 p) { return p.b > 150 && p.r < 80; };
    EXPECT_TRUE(white(picture.At(80, 90)));
    EXPECT_TRUE(blue(picture.At(80, 102)));
    EXPECT_FALSE(blue(picture.At(80, 99)));
}

}  // namespace
}  // namespace Viewer
