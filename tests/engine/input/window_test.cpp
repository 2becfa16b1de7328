#include "engine/input/window.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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

extern char** environ;

namespace Engine {
namespace {

/// An X server of its own, without a screen, for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // A busy machine may keep a new server from answering for a while; try afresh then.
        constexpr int Attempts = 3;
        for (int attempt = 0; attempt < Attempts && name.empty(); ++attempt) {
            Start();
            if (!name.empty() && !Answers()) Stop();
        }
    }
    ~VirtualDisplay() { Stop(); }

    std::string name;  ///< Empty when no server could start.

private:
    void Start() {
        int ready[2];
        if (pipe(ready) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        const char* arguments[]{"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                                "1024x768x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&server, "Xvfb", &actions, nullptr, const_cast<char**>(arguments),
                         environ) != 0)
            server = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        char number[16]{};
        if (server && read(ready[0], number, sizeof number - 1) > 0)
            name = ":" + std::string{number, std::strcspn(number, "\n")};
        close(ready[0]);
        if (name.empty()) Stop();
    }

    void Stop() {
        name.clear();
        if (server == 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = 0;
    }

    bool Answers() const {
        constexpr int Tries = 100;
        for (int i = 0; i < Tries; ++i) {
            if (Display* display = XOpenDisplay(name.c_str())) {
                XCloseDisplay(display);
                return true;
            }
            usleep(100'000);
        }
        return false;
    }

    pid_t server = 0;
};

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
enum VisitExit { Shown = 0, Faulty = 1, ServerLost = 3 };

/// The exit status of the process that visits the window, and whether the visit has ended.
int visitOutcome = Faulty;
bool visitEnded = false;

/// Plays a visit to a real window, and says what went wrong, if anything.
std::string VisitWindow(const std::string& displayName) {
    setenv("DISPLAY", displayName.c_str(), 1);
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
/// context, on an X server of its own.
int VisitInOwnProcess() {
    const pid_t child = fork();
    if (child == 0) {
        // The graphics driver may still hold a connection of its own when the server goes at
        // the end; noticing that must not turn the visit's outcome into a failure.
        XSetIOErrorHandler([](Display*) -> int {
            if (!visitEnded) std::fputs("the connection to the X server broke\n", stderr);
            std::_Exit(visitEnded ? visitOutcome : ServerLost);
        });
        {
            const VirtualDisplay display;
            const std::string problems =
                display.name.empty() ? "Xvfb does not start" : VisitWindow(display.name);
            std::fputs(problems.c_str(), stderr);
            visitOutcome = problems.empty() ? Shown : Faulty;
            visitEnded = true;
        }
        std::_Exit(visitOutcome);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return Faulty;
    return WIFEXITED(status) ? WEXITSTATUS(status) : Faulty;
}

TEST(DesktopWindow, ShowsTheWorldFollowsAResizeAndTheMouseAndQuitsWhenClosed) {
    if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
    // A machine under full load has lost a virtual X server in mid-visit, which tells nothing of
    // the window, so such a visit is played again, up to three times.
    constexpr int Attempts = 3;
    int outcome = ServerLost;
    for (int attempt = 0; attempt < Attempts && outcome == ServerLost; ++attempt)
        outcome = VisitInOwnProcess();
    EXPECT_EQ(outcome, Shown);
}

}  // namespace
}  // namespace Engine
