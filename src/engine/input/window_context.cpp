/*
 * Opens an SDL window with its OpenGL context and hands out the native handles behind them. `Open`
 * goes in a fixed order: the display check, SDL's video start, the GL attributes, the window, the
 * context and last `Share`. A step that fails throws, and the destructor then undoes what had been
 * done. `Native` reads GLX handles when X11 has such a context current, and EGL ones otherwise.
 */
#include "engine/input/window_context.h"

#include <cstdlib>
#include <stdexcept>

// Last, because X11 defines macros with common names.
#include <epoxy/glx.h>

namespace Engine {
namespace {

constexpr int SmallestSide = 160;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error{"No window can be opened: " + reason};
}

bool DriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

NativeContext CurrentGlx() {
    Display* display = glXGetCurrentDisplay();
    // A list of attribute, value and closing 0. The query below fills in the value, so that the
    // choice comes down to the config that the current context was made with.
    int wanted[]{GLX_FBCONFIG_ID, 0, 0};
    int screen = 0, count = 0, visual = 0;
    glXQueryContext(display, glXGetCurrentContext(), GLX_FBCONFIG_ID, &wanted[1]);
    glXQueryContext(display, glXGetCurrentContext(), GLX_SCREEN, &screen);
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
    GLXFBConfig config = count > 0 ? configs[0] : nullptr;
    // Frees only the array that held the configs; the handle copied from it stays valid.
    XFree(configs);
    if (config) glXGetFBConfigAttrib(display, config, GLX_VISUAL_ID, &visual);
    return {.api = NativeContext::Api::Glx,
            .display = display,
            .config = config,
            .context = glXGetCurrentContext(),
            .drawable = glXGetCurrentDrawable(),
            .visualId = static_cast<unsigned>(visual)};
}

}  // namespace

std::shared_ptr<WindowContext> WindowContext::Open(const std::string& title, PixelSize size) {
    // Else SDL probes every kind of display, and some print their own complaints first.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) Fail("there is no display");
    // Made before SDL starts, so that its destructor cleans up when a later step throws.
    auto opened = std::make_shared<WindowContext>();
    // `Input` itself treats a single touch as the left button. If SDL made mouse events of touches
    // too, one tap would be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    // Without a display SDL falls back, in silence, on a window that nobody can see.
    if (DriverIs("offscreen") || DriverIs("dummy")) Fail("there is no display");

    // The attributes have to be set before the window is made, because SDL chooses its pixel
    // format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, MajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, MinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!opened->window) Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(opened->window, SmallestSide, SmallestSide);
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) Fail("the graphics driver offers no OpenGL 4.3");
    SDL_StopTextInput();
    Share(opened);
    return opened;
}

WindowContext::~WindowContext() {
    // The context goes before its window, and both before SDL itself. Either is null when `Open`
    // failed early.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void WindowContext::MakeCurrent() {
    // SDL skips the call when it believes that nothing has changed, and knows nothing of others.
    if (DriverIs("x11") && glXGetCurrentContext() != context) SDL_GL_MakeCurrent(window, nullptr);
    // After the unbinding above, SDL no longer believes that this context is current, so this call
    // really binds it.
    SDL_GL_MakeCurrent(window, context);
}

NativeContext WindowContext::Native() {
    // The handles are read from whatever is current, so this context has to be current first.
    MakeCurrent();
    return DriverIs("x11") && glXGetCurrentContext() ? CurrentGlx() : CurrentEgl();
}

}  // namespace Engine
