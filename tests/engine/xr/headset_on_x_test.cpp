/*
 * Runs a whole session on an X window under OpenXR's core validation layer and expects its report
 * to stay empty. The window is opened before connecting, and the layer is chosen through the
 * environment before that.
 */
#include <fstream>
#include <sstream>

#include "engine/input/window.h"
#include "headset_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// Sets environment variables for as long as it lives.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, std::string>> values) {
        for (const auto& [name, value] : values) {
            // setenv copies the value but the list below keeps the bare name pointers, so names
            // must outlive this object, as literals do.
            setenv(name, value.c_str(), 1);
            names.push_back(name);
        }
    }
    // A copy would unset the variables when it ended, while the first object still needed them.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const char* name : names) unsetenv(name);
    }

private:
    std::vector<const char*> names;
};

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    // Streaming to the end also works for files under /proc, which give their size as zero. A file
    // that cannot be opened reads as empty text.
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A session through GLX, on a window: these need an X display of their own.
class HeadsetOnX : public HeadsetTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "there is no X display";
    }
};

TEST_F(HeadsetOnX, TheCoreValidationLayerFindsNothingToReport) {
    const std::filesystem::path report = data.Path() / "validation.txt";
    const Environment validation{
        {"XR_ENABLE_API_LAYERS", "XR_APILAYER_LUNARG_core_validation"},
        {"XR_CORE_VALIDATION_EXPORT_TYPE", "text"},
        {"XR_CORE_VALIDATION_FILE_NAME", report.string()},
    };
    Use<Window>().Open("Headset");
    TestXr::Hand& right = TestXr::Headset().hands[TestXr::Right];
    right.connected = true;
    Connect();
    // An empty report proves something only if the layer was really loaded, so it is looked for
    // among the process's mapped libraries.
    EXPECT_THAT(Contents("/proc/self/maps"), testing::HasSubstr("XrApiLayer_core_validation"));

    StepUntilFocused();
    right.inputs = {{"trigger/value", 1.0f}};
    Step();
    EXPECT_TRUE(State().controllers.right.buttons.WentDown(ControllerButton::Trigger));
    EXPECT_GT(TestXr::Shown().frames, 0);
    TestXr::RequestExit();
    Step(2);
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_EQ(Contents(report), "");
}

}  // namespace
}  // namespace Testing
