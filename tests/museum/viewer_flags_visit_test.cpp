#include <fmt/format.h>

#include "support/visit.h"
#include "viewer/app_environment.h"
#include "viewer/flags/flags_manager.h"
#include "viewer/flags/label_flag.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using Viewer::Flag;
using Viewer::FlagsManager;

class ViewerFlagsVisit : public ::testing::Test {
protected:
    ~ViewerFlagsVisit() override { Viewer::AppEnvironment::DisableDesktopFlags = false; }

    static Orvanta::Options Viewing(std::string request) {
        Orvanta::Options options;
        options.viewer = std::move(request);
        return options;
    }

    static Flag& FlagWithId(const std::string& id) {
        Flag* flag = FlagsManager::Instance()->GetFLagById(id);
        if (!flag) throw std::runtime_error("no flag " + id);
        return *flag;
    }

    /// Where a part of a flag stands on the screen, in pixels from the bottom left.
    static Engine::Vec2 ScreenCentre(const Engine::Component& part) {
        return Engine::Vec2{Engine::RectOf(part).WorldCenter()};
    }
    static Engine::Vec2 TitleOf(const std::string& id) {
        return ScreenCentre(
            *FlagWithId(id)
                 .labelFlag->flagLabelPanel->clickArea->GetComponent<Engine::RectTransform>());
    }

    /// Presses `button` at `at`, drags by `by` on the way and lets go there.
    static std::string Press(Engine::Vec2 at, const char* button = "left",
                             Engine::Vec2 by = {0, 0}) {
        return fmt::format(
            "mouse {} {}\nwait 0.1\npress mouse {}\nwait 0.1\nmouse {} {}\nwait 0.1\n"
            "mouse {} {}\nwait 0.1\nrelease mouse {}\nwait 1.2\n",
            at.x, at.y, button, at.x + by.x / 2, at.y + by.y / 2, at.x + by.x, at.y + by.y, button);
    }
};

TEST_F(ViewerFlagsVisit, TheMouseOpensALabelFlagByItsTitleWithoutADragAndClosesItByItsText) {
    Visit visit(Viewing("pwr_reactor"));
    visit.Play("until \"SceneLoaded pwr_reactor\"\nwait 0.5");
    FlagsManager& manager = *FlagsManager::Instance();
    ASSERT_FALSE(FlagWithId("core").MobileFlagContent());
    EXPECT_TRUE(FlagWithId("core").GetObject().ActiveSelf()) << "seen from the default view";

    // Neither the secondary button nor a drag that turns the camera clicks.
    visit.Play(Press(TitleOf("core"), "right"));
    visit.Play(Press(TitleOf("core"), "left", {30, 0}));
    EXPECT_EQ(manager.ActiveFlag(), nullptr);

    visit.Play(Press(TitleOf("core")));
    ASSERT_EQ(manager.ActiveFlag(), &FlagWithId("core"));
    const auto& panel = *FlagWithId("core").labelFlag->flagLabelPanel;
    EXPECT_TRUE(panel.Opened());
    EXPECT_TRUE(panel.flagLabelPanelText->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(panel.flagLabelPanelText->openSceneButton->GetObject().ActiveSelf());

    visit.Play(Press(ScreenCentre(*panel.flagLabelPanelText)));
    EXPECT_EQ(manager.ActiveFlag(), nullptr);
    EXPECT_FALSE(panel.Opened());
}

TEST_F(ViewerFlagsVisit, TheOpenSceneButtonOfAFlagThatLeadsOnLoadsItsScene) {
    Visit visit(Viewing("pwr_reactor"));
    visit.Play("until \"SceneLoaded pwr_reactor\"\nhost SelectFlag plant\nwait 2");
    const auto& text = *FlagWithId("plant").labelFlag->flagLabelPanel->flagLabelPanelText;
    ASSERT_TRUE(text.openSceneButton->GetObject().ActiveInHierarchy());
    visit.Play(Press(ScreenCentre(*text.openSceneButton)) + "until \"SceneLoaded pwr_npp\" 5");
}

TEST_F(ViewerFlagsVisit, ACircleFlagHandsThePageItsDetailsOnStandardOutput) {
    Orvanta::Options options = Viewing("pwr_reactor");
    options.hostSettings.push_back("DisableDesktopFlags=true");
    Visit visit(options);
    visit.Play("until \"SceneLoaded pwr_reactor\"\nwait 0.5");
    ASSERT_TRUE(FlagWithId("core").MobileFlagContent());
    ::testing::internal::CaptureStdout();
    visit.Play("host SelectFlag core\nwait 0.1\nhost SelectFlag nothing\nwait 0.1");
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(output, HasSubstr(R"({"record":"OpenFlagDetail","data":{"title":"Reactor core",)"
                                  R"("text":"The core is made of about)"));
    EXPECT_EQ(output.find("OpenFlagDetail", output.find("OpenFlagDetail") + 1), std::string::npos)
        << "one record, for the one flag that exists";
    EXPECT_EQ(FlagsManager::Instance()->ActiveFlag(), &FlagWithId("core"));
}

}  // namespace
}  // namespace Testing
