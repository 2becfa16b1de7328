/*
 * Turns the engine's screen size into page pixels and inches. Size, canvas ratio and density are
 * read afresh at each call, so a change of any of them shows in the next result. The inch measures
 * and the diagonal start from page pixels already cut to whole numbers.
 */
#include "viewer/screen_utils.h"

#include <cmath>

#include "engine/input/screen.h"
#include "viewer/app_environment.h"

namespace Viewer {
namespace {

/// Device pixels to page pixels.
int PagePixels(int devicePixels) {
    // A ratio of 0 or below counts as 1; 1920 device pixels at a ratio of 2 give 960.
    const float ratio = AppEnvironment::CanvasPixelRatio > 0 ? AppEnvironment::CanvasPixelRatio : 1;
    return static_cast<int>(static_cast<float>(devicePixels) / ratio);
}

}  // namespace

float ScreenUtils::Dpi() {
    if (ForcedDpi > 0) return ForcedDpi;
    const float reported = Engine::Use<Engine::Screen>().dpi;
    return reported > 0 ? reported : FallbackDpi;
}

int ScreenUtils::WidthPixels() { return PagePixels(Engine::Use<Engine::Screen>().size.x); }

int ScreenUtils::HeightPixels() { return PagePixels(Engine::Use<Engine::Screen>().size.y); }

int ScreenUtils::DiagonalPixels() {
    // Widened before squaring, as the square of an `int` above 46340 overflows.
    const long long width = WidthPixels();
    const long long height = HeightPixels();
    return static_cast<int>(std::sqrt(static_cast<double>(width * width + height * height)));
}

float ScreenUtils::WidthInches() { return PixelsToInches(WidthPixels()); }

float ScreenUtils::HeightInches() { return PixelsToInches(HeightPixels()); }

float ScreenUtils::DiagonalInches() { return PixelsToInches(DiagonalPixels()); }

float ScreenUtils::PixelsToInches(int pixels) { return static_cast<float>(pixels) / Dpi(); }

int ScreenUtils::InchesToPixels(float inches) { return static_cast<int>(inches * Dpi()); }

}  // namespace Viewer
