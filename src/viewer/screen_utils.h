#pragma once

namespace Viewer {

/// The screen's size in page pixels (device pixels over `AppEnvironment::CanvasPixelRatio`) and
/// in inches, at the screen's density. With a canvas ratio above 1 every inch measure shrinks by
/// that ratio, since the density stays the device's.
class ScreenUtils {
public:
    /// Above 0 it replaces the density that the screen reports.
    static inline float ForcedDpi = 0;

    /// The diagonal in inches at and below which the viewer treats the screen as small.
    static constexpr float SmallScreenDiagonal = 10;
    static constexpr float FallbackDpi = 96;

    static constexpr float InchesToCentimeters = 2.54f;
    static constexpr float InchesToMillimeters = 25.4f;
    static constexpr float InchesToPoints = 72;
    static constexpr float InchesToPicas = 6;
    static constexpr float CentimetersToInches = 1 / 2.54f;
    static constexpr float MillimetersToInches = 1 / 25.4f;
    static constexpr float PointsToInches = 1.0f / 72;
    static constexpr float PicasToInches = 1.0f / 6;

    /// `ForcedDpi` when above 0, else the screen's when it reports one above 0, else 96.
    static float Dpi();

    static int WidthPixels();
    static int HeightPixels();
    static int DiagonalPixels();
    static float WidthInches();
    static float HeightInches();
    static float DiagonalInches();

    static float PixelsToInches(int pixels);
    /// Truncated.
    static int InchesToPixels(float inches);
};

}  // namespace Viewer
