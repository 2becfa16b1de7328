/*
 * Checks that drawing without a graphics driver, and opening a window without a display, each
 * throw an exception whose message is a single line. The attempt runs in a child process, so the
 * environment it changes stays out of the other tests. The child answers through its exit code and
 * its stderr, which the parent matches against a pattern.
 */
#include "engine/input/window.h"
#include "engine/render/render_test.h"

namespace Engine {
namespace {

/// Runs `attempt` in a process of its own, and gives what it threw.
template <typename Attempt>
void ExpectOneLine(Attempt attempt, const char* expected) {
    // The threadsafe style starts the test binary afresh for the child, so it inherits no
    // half-initialised library or thread from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            try {
                attempt();
            } catch (const std::exception& error) {
                const std::string message = error.what();
                std::fputs(message.c_str(), stderr);
                // 3 stands for a message of one line, 4 for one with a line break, and 0 below for
                // nothing thrown.
                std::_Exit(message.find('\n') == std::string::npos ? 3 : 4);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(3), expected);
}

TEST(GraphicsContext, WithoutADriverDrawingFailsWithOneClearLine) {
    ExpectOneLine(
        [] {
            // The graphics library then finds no driver at all.
            setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", 1);
            Testing::TemporaryFolder content, data;
            World world{{.contentFolder = content.Path(), .dataFolder = data.Path()}};
            auto& camera = CreateObject("Camera").AddComponent<Camera>();
            Use<Renderer>().Render(camera, {8, 8});
        },
        "^Nothing can be drawn, because .*driver");
}

TEST(GraphicsContext, WithoutADisplayTheWindowFailsWithOneClearLine) {
    ExpectOneLine(
        [] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            Testing::TemporaryFolder content, data;
            World world{{.contentFolder = content.Path(), .dataFolder = data.Path()}};
            Use<Window>().Open("Orvanta");
        },
        "^No window can be opened: ");
}

}  // namespace
}  // namespace Engine
