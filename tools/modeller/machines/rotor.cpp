#include "modeller/machines/rotor.h"

#include "modeller/kit/blade.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/regions.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material HubCasting = Paint(0x7d858c);

/// The round root that carries the blade into its bearing, and the aerofoil beyond it, pointing
/// up from the pitch bearing's face.
Model BladeOnRoot(const RotorShape& s) {
    const float rootLength = s.rootRadius * 2.5f;
    Model blade = Cylinder(s.rootRadius, rootLength, s.bladeColour, s.rootRadius * 0.1f);
    BladeShape aerofoil;
    aerofoil.length = s.bladeLength - rootLength * 0.6f;
    aerofoil.rootChord = s.rootChord;
    aerofoil.tipChord = s.tipChord;
    aerofoil.twist = -s.rootPitch;
    aerofoil.thickness = 0.2f;
    aerofoil.sections = 16;
    blade += Blade(aerofoil, s.bladeColour).TurnY(s.rootPitch).At(0, rootLength * 0.6f, 0);
    return blade;
}

/// The hub's casting and, for each blade, its pitch bearing and the geared motor that turns it.
Model Hub(const RotorShape& s) {
    const float r = s.hubRadius;
    Model hub = Lathe({{0, -r * 0.75f},
                       {r * 0.6f, -r * 0.75f},
                       {r * 0.85f, -r * 0.4f},
                       {r * 0.88f, r * 0.4f},
                       {r * 0.6f, r * 0.75f},
                       {0, r * 0.75f}},
                      HubCasting)
                    .TurnX(-90);
    const float bearing = s.rootRadius * 1.25f;
    const Model pitch =
        Tube(bearing, s.rootRadius * 0.8f, 0.25f, DarkSteel).At(0, r - 0.25f, 0) +
        Cylinder(bearing, r * 0.5f, HubCasting).At(0, r * 0.5f, 0) +
        // The pitch motor stands beside its bearing, inside the spinner.
        Cylinder(0.16f, 0.7f, SafetyYellow).At(bearing * 0.75f, r * 0.55f, bearing * 0.6f);
    const int blades = std::max(s.blades, 1);
    for (int i = 0; i < blades; ++i)
        hub += pitch.TurnZ(360.0f * static_cast<float>(i) / static_cast<float>(blades));
    return hub;
}

/// A shell of revolution with a small hole at its nose, so that a cut shows it hollow.
Model Spinner(const RotorShape& s) {
    constexpr float Wall = 0.06f;
    const float r = s.spinnerRadius, l = s.spinnerLength;
    const std::vector<Vec2> outside{{r, 0},
                                    {r, l * 0.3f},
                                    {r * 0.92f, l * 0.55f},
                                    {r * 0.7f, l * 0.78f},
                                    {r * 0.38f, l * 0.94f},
                                    {r * 0.1f, l}};
    std::vector<Vec2> profile{{r - Wall, 0}};
    profile.insert(profile.end(), outside.begin(), outside.end());
    for (auto point = outside.rbegin(); point != outside.rend(); ++point)
        profile.push_back({std::max(point->x - Wall, r * 0.05f), point->y - Wall});
    profile.back() = {r - Wall, Wall};
    profile.push_back({r - Wall, 0});
    // The spinner's back edge lies behind the hub's centre; its nose points to -z.
    const Model shell = Lathe(profile, s.bladeColour).TurnX(-90).At(0, 0, s.hubRadius * 1.1f);
    // The planes stand a little off the shell's seams, which a cut through them would leave as
    // slivers with no clear facing.
    constexpr float OffSeam = 0.02f;
    Region upperRight = HalfSpace({OffSeam, 0, 0}, {1, 0, 0});
    const Region above = HalfSpace({0, OffSeam, 0}, {0, 1, 0});
    upperRight.insert(upperRight.end(), above.begin(), above.end());
    return shell.Cut(upperRight);
}

}  // namespace

Model HorizontalAxisRotor(const RotorShape& shape) {
    Model rotor = Hub(shape) + Spinner(shape);
    const Model blade = BladeOnRoot(shape).At(0, shape.hubRadius, 0);
    const int blades = std::max(shape.blades, 1);
    for (int i = 0; i < blades; ++i)
        rotor += blade.TurnZ(360.0f * static_cast<float>(i) / static_cast<float>(blades));
    return rotor;
}

RotorShape TidalStreamRotor() {
    return {.bladeLength = 8.9f,
            .rootRadius = 0.38f,
            .rootChord = 1.9f,
            .tipChord = 0.6f,
            .rootPitch = 16,
            .hubRadius = 0.95f,
            .spinnerRadius = 1.3f,
            .spinnerLength = 2.6f,
            .bladeColour = WhitePaint};
}

}  // namespace Modeller
