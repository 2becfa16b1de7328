#include "engine/input/window.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "support/world_test.h"

// Last, because X11 defines macros with common names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Engine {
namespace {

/// The window of this process, as the X server knows it.
::Window XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11
               ? info.info.x11.window
               : 0;
}

/// The colour that the X server holds at a point of the window, from its top left.
Color32 PixelOnScreen(Display* display, ::Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {0, 0, 0, 0};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 255};
}

/// How the process of a visit ends.
enum VisitExit { Shown = 0, Faulty = 1 };

/// The exit status of the process that visits the window, and whether the visit has ended.
int visitOutcome = Faulty;
bool visitEnded = false;

/// Plays a visit to a real window, and says what went wrong, if anything.
std::string VisitWindow(const std::string& displayName) {
    Testing::TemporaryFolder content, data;
    World world{{.contentFolder = content.Path(), .dataFolder = data.Path()}};
    Use<Screen>().size = {320, 240};
    Use<Engine::Window>().Open("Orvanta");
    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::FromBytes(200, 40, 30);

    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    Display* display = XOpenDisplay(displayName.c_str());
    const ::Window window = XWindowOf(sdlWindow);
    if (!display || !window) return "the window cannot be found on the display";
    const auto stepUntil = [&](auto done) {
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            world.Step();
            XSync(display, False);
        }
        return done();
    };
    const auto shows = [&](int x, int y) {
        const Color32 pixel = PixelOnScreen(display, window, x, y);
        return pixel.r > 180 && pixel.g < 70 && pixel.b < 60;
    };

    std::string problems;
    if (!stepUntil([&] { return shows(160, 120); })) problems += "the window shows no picture; ";
    XResizeWindow(display, window, 480, 200);
    XSync(display, False);
    if (!stepUntil([&] { return Use<Screen>().size == glm::ivec2{480, 200}; }))
        problems += "the screen does not take the window's new size; ";
    if (!stepUntil([&] { return shows(475, 195) && shows(2, 2); }))
        problems += "the picture does not fill the resized window; ";

    XWarpPointer(display, None, window, 0, 0, 0, 0, 100, 50);
    XSync(display, False);
    if (!stepUntil([&] { return Use<Input>().MousePosition() == Vec2{100, 149}; }))
        problems += "the mouse is not counted in pixels from the bottom left; ";

    // What a window manager sends when the close button is pressed.
    XEvent close{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &close);
    XSync(display, False);
    if (!stepUntil([&] { return world.QuitRequested(); })) problems += "closing it does not quit; ";
    XCloseDisplay(display);
    return problems;
}

/// Plays the visit in a process of its own, since the window has to be that process's first GL
/// context.
int VisitInOwnProcess(const std::string& displayName) {
    const pid_t child = fork();
    if (child == 0) {
        // The graphics driver may still hold a connection of its own when the visit has closed
        // its window; noticing that must not turn the visit's outcome into a failure.
        XSetIOErrorHandler([](Display*) -> int {
            if (!visitEnded) std::fputs("the connection to the X server broke\n", stderr);
            std::_Exit(visitOutcome);
        });
        const std::string problems = VisitWindow(displayName);
        std::fputs(problems.c_str(), stderr);
        visitOutcome = problems.empty() ? Shown : Faulty;
        visitEnded = true;
        std::_Exit(visitOutcome);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return Faulty;
    return WIFEXITED(status) ? WEXITSTATUS(status) : Faulty;
}

// It runs on an X server of its own, which tests/CMakeLists.txt starts for it.
TEST(DesktopWindow, ShowsTheWorldFollowsAResizeAndTheMouseAndQuitsWhenClosed) {
    const char* display = std::getenv("DISPLAY");
    if (!display) GTEST_SKIP() << "there is no X display";
    EXPECT_EQ(VisitInOwnProcess(display), Shown);
}

}  // namespace
}  // namespace Engine
