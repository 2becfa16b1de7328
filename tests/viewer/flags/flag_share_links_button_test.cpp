/*
 * Checks the record that a share button writes for the page when it is clicked: the links, and the
 * place where they should appear. That place starts as a point in canvas units measured from the
 * bottom left, is scaled to screen pixels, turned to count from the top, and divided by the page's
 * pixel ratio. The record is read back from captured standard output.
 */
#include "viewer/flags/flag_share_links_button.h"

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "support/world_test.h"
#include "viewer/app_environment.h"
#include "viewer/host/host_outbox.h"

namespace Viewer::Testing {
namespace {

/// A share button low on a screen canvas of 1280 by 720 pixels, drawn at twice its units.
class FlagShareLinksButtonTest : public ::Testing::WorldTest {
protected:
    static constexpr float CanvasScale = 2;

    FlagShareLinksButtonTest() {
        Engine::Use<Engine::Screen>().size = {1280, 720};
        Engine::Object& canvasObject = Engine::CreateObject("Canvas");
        canvasObject.AddComponent<Engine::Canvas>(Engine::Canvas::Space::Screen)
            .SetScaleFactor(CanvasScale);
        Engine::Object& object = canvasObject.AddChild("Share Links");
        Engine::RectOf(object).Place(Engine::Anchor::BottomLeft, {100, 50}, {20, 20});
        Engine::Object& position = object.AddChild("Links Position");
        // The anchor is the middle of the button's lower edge: 100 + 20 / 2 = 110 across and 50
        // up.
        Engine::RectOf(position).Place(Engine::Anchor::Bottom, {0, 0}, {0, 0});
        button = object.AddComponent<FlagShareLinksButton>();
        button->shareLinksPositionPoint = Engine::RectOf(position);
    }

    // The ratio is static, so it goes back to 1 for later tests.
    ~FlagShareLinksButtonTest() override { AppEnvironment::CanvasPixelRatio = 1; }

    /// What the host is handed for a click on the button.
    std::string Click() {
        ::testing::internal::CaptureStdout();
        // Called directly on the handler, so it works although Init leaves the button's object
        // inactive.
        static_cast<Engine::PressHandler&>(*button).OnPointerClick({});
        return ::testing::internal::GetCapturedStdout();
    }

    Engine::Ref<FlagShareLinksButton> button;
};

TEST_F(FlagShareLinksButtonTest, TellsThePageWhereTheLinksStandInItsPixelsFromTheTopLeft) {
    const FlagJson record{.id = "pump", .links = {{"web", "https://example.org/pump"}}};
    button->Init(&record);
    EXPECT_FALSE(button->GetObject().ActiveSelf()) << "the panel never shows it";

    // The point stands 110 units from the left and 50 from the bottom: 220 and 100 pixels.
    const Engine::Vec2 pixels{220, 100};
    // With a ratio of 2 the record holds x = 110 and y = (720 - 100) / 2 = 310. A ratio of 0
    // counts as 1 and gives 220 and 620.
    for (const float ratio : {2.0f, 0.0f}) {
        AppEnvironment::CanvasPixelRatio = ratio;
        const float pagePixel = ratio > 0 ? ratio : 1;
        EXPECT_EQ(Click(), HostRecordLine(OpenShareLinksJson{.x = pixels.x / pagePixel,
                                                             .y = (720 - pixels.y) / pagePixel,
                                                             .links = record.links}) +
                               "\n")
            << "ratio " << ratio;
    }

    const FlagJson without{.id = "pump"};
    button->Init(&without);
    // A record without links writes nothing at all, not even an empty line.
    EXPECT_EQ(Click(), "");
}

}  // namespace
}  // namespace Viewer::Testing
