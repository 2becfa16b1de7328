/*
 * Turns SDL's events into reports for `Input` and puts the drawn picture on the desktop window.
 * Each frame `Run` takes events in the Input phase and presents in the Drawing phase; before
 * `Open` has made a context it does neither. `Screen` carries the shared state: its size sets the
 * window's first size, then follows the drawable's, and positions are scaled by it.
 */
#include "engine/input/window.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/window_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/system/time.h"

namespace Engine {
namespace {

/// Between one refresh of a 60 Hz screen and two, so that either reads clearly as early or late.
constexpr float FrameBudget = 1.0f / 45;
constexpr int MirrorInterval = 3;
constexpr Uint32 MinimisedPauseMs = 15;

void ReportButton(Input& input, const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) input.ReportButton(MouseButton::Left, down);
    if (event.button == SDL_BUTTON_RIGHT) input.ReportButton(MouseButton::Right, down);
    if (event.button == SDL_BUTTON_MIDDLE) input.ReportButton(MouseButton::Middle, down);
}

/// `size` is the picture's, in pixels; `scale` takes the window's points to them.
void Report(Input& input, const SDL_Event& event, Vec2 size, Vec2 scale) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are skipped because the key is already down. The scancode stands for the key's
        // place on the keyboard, whatever the layout.
        if (event.key.repeat == 0)
            input.ReportKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION: {
        // Whole pixels first, then the flip to rows counted from the bottom: at a height of 720,
        // row 0 becomes 719 and row 719 becomes 0.
        const Vec2 pixel = glm::floor(Vec2{event.motion.x, event.motion.y} * scale);
        input.ReportMouse({pixel.x, size.y - 1 - pixel.y});
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReportButton(input, event.button); break;
    case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        // SDL gives fingers as fractions of the window from its top left, so `scale` plays no
        // part: a y of 0.25 at a height of 720 becomes 540.
        input.ReportTouch(event.tfinger.fingerId,
                          Vec2{event.tfinger.x, 1 - event.tfinger.y} * size);
        break;
    case SDL_FINGERUP: input.ReportTouchEnd(event.tfinger.fingerId); break;
    default: break;
    }
}

}  // namespace

void Window::Open(const std::string& title) {
    Screen& screen = Use<Screen>();
    context = WindowContext::Open(title, screen.size);
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(context->Handle()), &screen.dpi, nullptr, nullptr);
    Use<Input>();
}

void Window::Run(Phase phase) {
    if (!context) return;
    if (phase == Phase::Input) TakeEvents();
    if (phase == Phase::Drawing) Present();
}

void Window::TakeEvents() {
    Screen& screen = Use<Screen>();
    // On a dense screen the mouse moves by points, of which a pixel is a fraction.
    glm::ivec2 points{1};
    SDL_GetWindowSize(context->Handle(), &points.x, &points.y);
    // Pixels per point: 2560 pixels across 1280 points give 2. The lower bound of 1 keeps a window
    // without extent from dividing by zero.
    const Vec2 scale = Vec2{screen.size} / Vec2{glm::max(points, 1)};
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Quitting is only requested here, and the loop goes on to empty the queue.
        if (event.type == SDL_QUIT) World::Current().RequestQuit();
        Report(Use<Input>(), event, screen.size, scale);
    }
    SDL_GL_GetDrawableSize(context->Handle(), &screen.size.x, &screen.size.y);
    screen.size = glm::max(screen.size, 1);
    SDL_ShowCursor(screen.cursor ? SDL_DISABLE : SDL_ENABLE);
}

void Window::Present() {
    const bool minimised = (SDL_GetWindowFlags(context->Handle()) & SDL_WINDOW_MINIMIZED) != 0;
    // A minimised window returns before the swap, so this pause is what keeps the loop from
    // spinning. A headset sets its own pace and must not be held up.
    if (minimised && !mirrorsHeadset) SDL_Delay(MinimisedPauseMs);
    // While mirroring, only frames 0, 3, 6 and so on are shown.
    if (minimised || (mirrorsHeadset && Time::Frame() % MirrorInterval != 0)) return;

    Renderer& renderer = Use<Renderer>();
    if (!mirrorsHeadset) renderer.resolution.Adapt(Time::RealDelta(), FrameBudget);
    renderer.DrawScreen(mirrorsHeadset && spectator ? spectator.Get() : Camera::Main());
    // An interval of 1 makes the swap wait for the screen's refresh, and 0 lets it return at once,
    // so that the desktop does not slow the headset. It is set only when it differs.
    if (const int interval = mirrorsHeadset ? 0 : 1; SDL_GL_GetSwapInterval() != interval)
        SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(context->Handle());
}

}  // namespace Engine
