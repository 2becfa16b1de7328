/*
 * Compares the screen's diagonal with the limit on each call; the IsMobile setting is not
 * consulted here.
 */
#include "viewer/app_environment.h"

#include "viewer/screen_utils.h"

namespace Viewer {

bool AppEnvironment::IsMobileDisplay() {
    return ScreenUtils::DiagonalInches() <= ScreenUtils::SmallScreenDiagonal;
}

}  // namespace Viewer
