/*
 * Passes NAME=VALUE texts to ApplyHostSetting and looks at the static fields of AppEnvironment and
 * ScreenUtils that they write to. Because those fields are shared by the whole process, the
 * fixture puts them back after each test, and the test of rejected texts relies on starting from
 * those defaults.
 */
#include "viewer/host/host_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viewer/app_environment.h"
#include "viewer/screen_utils.h"

namespace Viewer {
namespace {

class HostSettingsTest : public ::testing::Test {
protected:
    // A setting that gets a test here has to be reset here too, or its value leaks into the tests
    // that run later.
    ~HostSettingsTest() override {
        AppEnvironment::IsMobile = false;
        AppEnvironment::CanvasPixelRatio = 1;
        AppEnvironment::BrowserLocale.clear();
        AppEnvironment::ShowCameraColliders = false;
        ScreenUtils::ForcedDpi = 0;
    }
};

TEST_F(HostSettingsTest, SetsEachKindOfSetting) {
    ApplyHostSetting("IsMobile=true");
    ApplyHostSetting("ShowCameraColliders=true");
    // False is also the starting value, so it is set to true first to show that "false" is really
    // written.
    ApplyHostSetting("ShowCameraColliders=false");
    ApplyHostSetting("CanvasPixelRatio=-0.5");
    ApplyHostSetting("ForcedDpi=144");
    // The text is split at the first equals sign, so the value here is "cs-CZ=x".
    ApplyHostSetting("BrowserLocale=cs-CZ=x");
    EXPECT_TRUE(AppEnvironment::IsMobile);
    EXPECT_FALSE(AppEnvironment::ShowCameraColliders);
    EXPECT_EQ(AppEnvironment::CanvasPixelRatio, -0.5f);
    EXPECT_EQ(ScreenUtils::ForcedDpi, 144);
    EXPECT_EQ(AppEnvironment::BrowserLocale, "cs-CZ=x");
}

TEST_F(HostSettingsTest, AMistakeSaysWhatAndChangesNothing) {
    // Names and the words true and false are matched by exact case. A number must fill the whole
    // value, so "2x" fails, and it must be finite as a float, which 1e99 is not.
    const struct {
        std::string assignment;
        std::string message;
    } cases[] = {
        {"IsMobile", "'IsMobile' is not of the form NAME=VALUE"},
        {"IsMobile=True", "IsMobile takes true or false, not 'True'"},
        {"IsMobile=", "IsMobile takes true or false, not ''"},
        {"ismobile=true", "there is no setting 'ismobile'"},
        {"=true", "there is no setting ''"},
        {"IsMobileDisplay=true", "IsMobileDisplay follows from the screen and cannot be set"},
        {"CanvasPixelRatio=2x", "CanvasPixelRatio takes a number, not '2x'"},
        {"ForcedDpi=nan", "ForcedDpi takes a number, not 'nan'"},
        {"ForcedDpi=1e99", "ForcedDpi takes a number, not '1e99'"},
    };
    for (const auto& [assignment, message] : cases) {
        try {
            ApplyHostSetting(assignment);
            ADD_FAILURE() << assignment;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_FALSE(AppEnvironment::IsMobile);
    EXPECT_EQ(AppEnvironment::CanvasPixelRatio, 1);
    EXPECT_EQ(ScreenUtils::ForcedDpi, 0);
}

}  // namespace
}  // namespace Viewer
