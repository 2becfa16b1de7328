#include "modeller/machines/service_vessel.h"

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/model/palette.h"

namespace Modeller {

namespace {

constexpr Material HullPaint = BluePaint;
constexpr Material BottomPaint = DarkPaint;
constexpr Material FramePaint = SafetyYellow;
constexpr float DeckThickness = 0.1f, RailHeight = 1.05f;

Model Post(float height, Material material) {
    constexpr int Sides = 10;
    constexpr float Radius = 0.03f;
    return Lathe({{0, 0}, {Radius, 0}, {Radius, height}, {0, height}}, material, Sides);
}

/// The hull's plan, square aft and pointed at the bow, in (x, along) with the bow toward +along.
std::vector<Vec2> Plan(const ServiceVesselShape& s) {
    const float half = s.beam / 2, aft = -s.length / 2, fore = s.length / 2;
    return {{-half, aft},
            {half, aft},
            {half, fore * 0.45f},
            {half * 0.78f, fore * 0.78f},
            {0, fore},
            {-half * 0.78f, fore * 0.78f},
            {-half, fore * 0.45f}};
}

}  // namespace

Model ServiceVessel(const ServiceVesselShape& s) {
    const float half = s.beam / 2, aft = -s.length / 2;
    const float deck = s.freeboard;
    // Extruded upward from the keel; turning a quarter about x takes the plan's bow to -z.
    // Dark below the waterline, where the paint keeps weed off.
    constexpr float Boot = 0.2f;
    Model vessel = Extrude(Plan(s), s.draught + Boot, BottomPaint).TurnX(-90).At(0, -s.draught, 0);
    vessel += Extrude(Plan(s), s.freeboard - Boot, HullPaint).TurnX(-90).At(0, Boot, 0);
    // The working deck aft of the wheelhouse, where the crew handle what comes up.
    const float wheelhouseAft = -s.length * 0.05f;
    const float deckLength = wheelhouseAft - aft;
    vessel += Box({s.beam - 0.4f, DeckThickness, deckLength - 0.2f}, Steel.Shade(0.8f))
                  .At(0, deck, -(aft + wheelhouseAft) / 2)
                  .As(Walkable);
    // The wheelhouse with its windows all round, a mast and a radar on its roof.
    constexpr float HouseHeight = 2.8f, HouseLength = 6;
    const float houseMiddle = -(wheelhouseAft + HouseLength / 2);
    vessel += Box({s.beam * 0.65f, HouseHeight, HouseLength}, WhitePaint).At(0, deck, houseMiddle);
    vessel += Box({s.beam * 0.65f + 0.1f, 0.9f, HouseLength + 0.1f}, WindowPane)
                  .At(0, deck + 1.6f, houseMiddle);
    vessel += Box({s.beam * 0.7f, 0.15f, HouseLength + 0.4f}, WhitePaint)
                  .At(0, deck + HouseHeight, houseMiddle);
    vessel += Box({1.0f, 2.1f, 0.08f}, DarkPaint).At(1.2f, deck, houseMiddle + HouseLength / 2);
    const float roof = deck + HouseHeight + 0.15f;
    vessel += Post(3.5f, WhitePaint).At(0, roof, houseMiddle);
    vessel += Box({1.6f, 0.12f, 0.3f}, DarkPaint).At(0, roof + 2.6f, houseMiddle);
    // The stern's lifting frame and the winch that works it.
    for (const float side : {-1.0f, 1.0f}) {
        vessel += Strut({side * (half - 0.6f), deck, -aft - 0.6f},
                        {side * (half - 1.2f), deck + 5.5f, -aft + 0.6f}, 0.35f, FramePaint);
    }
    vessel += Box({s.beam - 2.0f, 0.4f, 0.4f}, FramePaint).At(0, deck + 5.4f, -aft + 0.6f);
    vessel +=
        Cylinder(0.6f, 2.4f, FramePaint.Shade(0.8f)).TurnZ(90).At(1.2f, deck + 0.7f, -aft - 4);
    // Railings round the working deck; the stern stays open for the frame.
    const float railTop = deck + RailHeight;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (half - 0.1f);
        for (float z = aft + 1.5f; z < wheelhouseAft; z += 1.5f)
            vessel += Post(RailHeight, Steel).At(x, deck, -z).As(Detail);
        vessel += Box({0.05f, 0.05f, deckLength - 1.5f}, Steel)
                      .At(x, railTop - 0.05f, -(aft + 1.5f + wheelhouseAft) / 2);
        vessel += Box({0.05f, 0.05f, deckLength - 1.5f}, Steel)
                      .At(x, deck + 0.5f, -(aft + 1.5f + wheelhouseAft) / 2);
    }
    // Fenders along the sides.
    for (const float side : {-1.0f, 1.0f})
        vessel += Box({0.35f, 0.35f, s.length * 0.6f}, Rubber).At(side * half, deck - 0.6f, 0);
    vessel.Anchor("deck", {half - 0.9f, deck + DeckThickness, -(aft + wheelhouseAft) / 2});
    return vessel;
}

}  // namespace Modeller
