#include "modeller/machines/hinged_float_converter.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material Hull = Paint(0xd8482f);
constexpr Material RamBody = Metal(0x7d8690);
constexpr Material RamRod = Stainless;

/// One tube, its nose rounded, lying along +z from the origin.
Model Section(const HingedFloatShape& shape) {
    const float r = shape.radius, l = shape.sectionLength;
    return Lathe({{0, 0},
                  {r * 0.55f, 0.15f},
                  {r * 0.9f, r * 0.5f},
                  {r, r},
                  {r, l - r * 0.6f},
                  {r * 0.8f, l - 0.1f},
                  {0, l}},
                 Hull, 32)
        .AlongZ();
}

/// A ram across the hinge: its body on the section behind, its rod reaching forward to a lug on
/// the section in front, at `angle` round the tube (0 is the top).
Model Ram(const HingedFloatShape& shape, float angle) {
    const float r = shape.radius + 0.25f;
    const float bodyLength = 2.2f, rodLength = shape.gap + 0.9f;
    Model ram = Cylinder(0.22f, bodyLength, RamBody, -1, 16).AlongZ().At(0, r, 0.4f);
    ram += Cylinder(0.09f, rodLength, RamRod, -1, 12).AlongZ().At(0, r, 0.4f - rodLength + 0.05f);
    ram += Box({0.5f, 0.4f, 0.5f}, RamBody).At(0, r - 0.35f, 0.4f + bodyLength - 0.5f);
    ram += Box({0.4f, 0.4f, 0.4f}, RamBody).At(0, r - 0.35f, 0.4f - rodLength);
    return ram.TurnZ(angle);
}

}  // namespace

float HingedFloatHinge(const HingedFloatShape& shape, int index) {
    return static_cast<float>(index) * (shape.sectionLength + shape.gap);
}

Model HingedFloatConverter(const HingedFloatShape& shape) {
    Model converter;
    for (int i = 0; i < shape.sections; ++i) {
        const float front = HingedFloatHinge(shape, i);
        Model section = Section(shape);
        // Behind every hinge but the mooring's, the rams that the hinge's bending drives.
        if (i > 0) {
            for (const float angle : {0.0f, 90.0f, -90.0f}) section += Ram(shape, angle).As(Detail);
        }
        // A hatch on top, and a band where the power module is housed.
        section += Box({1.0f, 0.25f, 1.4f}, GreyPaint).At(0, shape.radius - 0.05f, 3.0f);
        section += Tube(shape.radius + 0.05f, shape.radius - 0.3f, 0.6f, Hull.Shade(0.8f))
                       .AlongZ()
                       .At(0, 0, 1.2f);
        converter += section.At(0, 0, front).Moving("float", {0, 0, front});
    }
    // The yoke at the nose, where the mooring lines meet.
    converter += Cylinder(0.45f, 1.6f, DarkSteel, -1, 16).AlongZ().At(0, 0, -1.5f);
    converter.Anchor("mooring_point", {0, 0.5f, -1.6f});
    const float hinge = HingedFloatHinge(shape, 1);
    converter.Anchor("rams", {-shape.radius - 0.6f, 0.3f, hinge});
    return converter;
}

}  // namespace Modeller
