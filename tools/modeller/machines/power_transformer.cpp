#include "modeller/machines/power_transformer.h"

#include "modeller/kit/arrays.h"
#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material TankPaint = Paint(0x7f8a86);
constexpr float Plinth = 0.4f;

/// A porcelain bushing: a shank with sheds that shed the rain, a cap and the terminal.
Model Bushing(float height) {
    constexpr int Sides = 16, Sheds = 9;
    std::vector<Vec2> profile{{0, 0}, {0.45f, 0}, {0.45f, 0.5f}, {0.25f, 0.6f}};
    const float pitch = (height - 1.0f) / Sheds;
    for (int shed = 0; shed < Sheds; ++shed) {
        const float y = 0.6f + pitch * static_cast<float>(shed);
        profile.push_back({0.42f, y + pitch * 0.3f});
        profile.push_back({0.42f, y + pitch * 0.45f});
        profile.push_back({0.22f, y + pitch});
    }
    profile.push_back({0.2f, height - 0.3f});
    profile.push_back({0.28f, height - 0.3f});
    profile.push_back({0.28f, height});
    profile.push_back({0, height});
    Model bushing = Lathe(profile, Porcelain, Sides).As(Detail);
    bushing += Lathe({{0, 0}, {0.4f, 0}, {0.25f, height}, {0, height}}, Porcelain, 8).As(TableOnly);
    bushing += Lathe({{0, 0}, {0.08f, 0}, {0.08f, 0.4f}, {0, 0.4f}}, Brass, 8).At(0, height, 0);
    return bushing;
}

/// A bank of pressed-steel fins that the oil cools in, `length` along z, hung off the tank's side.
/// The table gets a plain block in place of the fins, which are too fine for it.
Model Radiator(float height, float length) {
    constexpr float FinPitch = 0.12f;
    const int fins = std::max(static_cast<int>(length / FinPitch), 2);
    Model bank =
        Row(Box({0.6f, height - 0.4f, 0.04f}, TankPaint.Shade(0.9f)), fins, {0, 0, FinPitch})
            .At(0, 0.2f, -FinPitch * static_cast<float>(fins - 1) / 2)
            .As(Detail);
    // The headers that join the fins top and bottom.
    bank += Box({0.7f, 0.2f, length}, TankPaint).At(0, height - 0.2f, 0).As(Detail);
    bank += Box({0.7f, 0.2f, length}, TankPaint).As(Detail);
    bank += Box({0.7f, height, length}, TankPaint.Shade(0.85f)).As(TableOnly);
    return bank;
}

}  // namespace

Model PowerTransformer(const PowerTransformerShape& s) {
    const Vec3 tank = s.tank;
    Model unit = Box({tank.x + 1.0f, Plinth, tank.z + 1.0f}, Concrete);
    unit += Box(tank, TankPaint).At(0, Plinth, 0);
    unit +=
        Box({tank.x + 0.2f, 0.15f, tank.z + 0.2f}, TankPaint.Shade(0.9f)).At(0, Plinth + tank.y, 0);
    const float top = Plinth + tank.y + 0.15f;

    // Radiators stand off both ends of the tank.
    const int banks = std::max(s.radiators, 1);
    const float radiatorHeight = tank.y * 0.8f;
    const float pitch = tank.z / static_cast<float>(banks);
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < banks; ++i) {
            const float z = -tank.z / 2 + pitch * (static_cast<float>(i) + 0.5f);
            unit += Radiator(radiatorHeight, pitch * 0.8f)
                        .At(side * (tank.x / 2 + 0.3f), Plinth + 0.4f, z);
        }
    }

    // The conservator, a drum on legs that takes up the oil as it swells with heat.
    const float drumY = top + 1.2f;
    unit += Lathe({{0, 0}, {0.5f, 0}, {0.5f, tank.x * 0.8f}, {0, tank.x * 0.8f}}, TankPaint, 16)
                .TurnZ(90)
                .At(tank.x * 0.4f, drumY, tank.z * 0.3f);
    for (const float side : {-0.3f, 0.3f})
        unit += Box({0.15f, drumY - top, 0.15f}, DarkSteel).At(side * tank.x, top, tank.z * 0.3f);

    // High-voltage bushings along the front edge, low-voltage bus duct at the back.
    const int count = std::max(s.bushings, 1);
    for (int i = 0; i < count; ++i) {
        const float x =
            tank.x * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
        unit += Bushing(s.bushingHeight).At(x, top, -tank.z * 0.2f);
        if (i == 0) unit.Anchor("bushing_top", {x, top + s.bushingHeight + 0.4f, -tank.z * 0.2f});
    }
    unit += Box({1.0f, 1.0f, 1.6f}, GreyPaint).At(0, top - 1.4f, tank.z / 2 + 0.8f);
    unit.Anchor("transformer", {0, Plinth + tank.y * 0.6f, -tank.z / 2});
    return unit;
}

}  // namespace Modeller
