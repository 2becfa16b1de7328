#pragma once

#include <string>

namespace Viewer {

/// The settings that the host page gives the viewer before it runs. They last the run, and each
/// keeps its default until the host sets it; setters store the value unchanged.
class AppEnvironment {
public:
    static inline bool Debug = false;
    /// Suppresses the hover label of circle flags and the software cursor.
    static inline bool IsMobile = false;
    static inline float DevicePixelRatio = 1;
    /// Page pixels per device pixel; at or below 0 the screen's pixel measures take 1.
    static inline float CanvasPixelRatio = 1;
    static inline std::string BrowserLocale;
    /// Activating a label flag sends the host its details in place of opening its panel.
    static inline bool DisableDesktopFlagDetail = false;
    /// Circle flags on any screen.
    static inline bool DisableDesktopFlags = false;
    static inline bool DisableFlags = false;
    static inline bool DisableGui = false;
    static inline bool DisableCameraCollisionDetection = false;
    static inline bool HideModel = false;
    static inline bool ShowFlagColliders = false;
    static inline bool ShowCameraColliders = false;

    /// A screen of at most `ScreenUtils::SmallScreenDiagonal` inches.
    static bool IsMobileDisplay();
};

}  // namespace Viewer
