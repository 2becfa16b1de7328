#include "modeller/kit/extrusion.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/machines/power_transformer.h"
#include "modeller/machines/turbine_hall_bay.h"
#include "modeller/machines/turbo_generator.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A boiling-water plant's generator, its field fed through slip rings, on its deck in the
// turbine hall; its bus ducts run under the deck, along the light well and out through the end
// wall to the step-up transformer in the yard beyond.
constexpr float DeckHeight = 9;
constexpr float BalconyHeight = 6;
constexpr float HallEnds = 5;
constexpr float Wall = 0.5f;           ///< The hall's walls, as the hall bay builds them.
constexpr float DuctRadius = 0.24f;    ///< As the generator's own.
constexpr float DuctY = -1.6f - 0.5f;  ///< Under the deck's slab, as the generator runs them.
constexpr float YardLength = 16, YardDepth = 24;
constexpr float TransformerGap = 4;  ///< From the end wall to the transformer's tank.

/// The yard outside the end wall, level with the basement's floor.
Model Yard(float wall) {
    Model yard = Box({YardLength, 0.5f, YardDepth}, Gravel, 0)
                     .At(wall + Wall + YardLength / 2, -DeckHeight - 0.5f, 0);
    return yard.As(Surroundings);
}

/// The three ducts on from the deck's edge: out into the light well, each to its own line, down
/// it to run on low feet along the basement floor, out through the door in the end wall, and up
/// into the box on the transformer's side.
Model BusDucts(Vec3 end, float wall, Vec3 box) {
    constexpr float Low = -DeckHeight + 0.8f;
    Model ducts;
    for (int k = 0; k < 3; ++k) {
        // The duct farthest along x takes the line nearest the deck, so that none crosses another.
        const float dx = 0.6f * static_cast<float>(1 - k);
        const float z = end.z - 0.7f - 0.6f * static_cast<float>(k);
        const float x = end.x + dx;
        ducts += Pipe(Rounded({{x, DuctY, end.z},
                               {x, DuctY, z},
                               {x, Low, z},
                               {box.x - 0.2f, Low, z},
                               {box.x - 0.2f, box.y, z}},
                              0.5f),
                      DuctRadius, Steel);
        for (float along = x + 1.5f; along < wall - 0.5f; along += 3) {
            ducts += Box({0.3f, Low - DuctRadius + DeckHeight + 0.02f, 0.3f}, DarkPaint)
                         .At(along, -DeckHeight, z);
        }
    }
    ducts.Anchor("bus_ducts", {end.x + 0.6f, (DuctY + Low) / 2, end.z - 0.7f - DuctRadius});
    return ducts;
}

}  // namespace

// The generator of a boiling-water plant, opened, with its slip rings, bus ducts and step-up
// transformer.
ORVANTA_MODEL(bwr_generator) {
    const TurboGeneratorShape shape{.coolers = 2,
                                    .exciter = false,
                                    .slipRings = true,
                                    .busDucts = true,
                                    .deckHeight = DeckHeight};
    const float length = TurboGeneratorLength(shape), start = -length / 2;
    const float half = length / 2 + HallEnds;
    Model set = TurboGenerator(shape).At(start, 0, 0);
    const Vec3 end = set.Find("bus_duct_end")->pose.position;
    // The transformer stands in the yard, its back with the low-voltage box toward the hall.
    const PowerTransformerShape transformer{};
    const float tankX = half + Wall + TransformerGap + transformer.tank.z / 2;
    const float ductZ = end.z - 1.3f;
    // Set a little into the gravel, so that its plinth and the yard share no face.
    set += PowerTransformer(transformer).TurnY(-90).At(tankX, -DeckHeight - 0.03f, ductZ);
    // The ducts end in a box on the tank's side.
    const Vec3 box{tankX - transformer.tank.z / 2 - 0.7f, -DeckHeight + 3.2f, ductZ};
    set += Box({1.5f, 1.6f, 2.2f}, GreyPaint).At(box.x + 0.05f, box.y - 0.8f, box.z);
    set += BusDucts(end, half, box);
    // On the tank's side toward the hall, beside the ducts' box, where the door shows it.
    set.Anchor("step_up_transformer",
               {tankX - transformer.tank.z / 2, -DeckHeight + 3.6f, ductZ + 1.5f});
    Model hall = TurbineHallBay({.halfLength = half,
                                 .front = shape.deckFront - 8,
                                 .back = shape.deckBack + 3,
                                 .basement = -DeckHeight,
                                 .operatingFloor = shape.deckFront - 4,
                                 .basementWalk = shape.deckFront - 2.5f,
                                 .craneX = start - 2,
                                 .balcony = BalconyHeight});
    // The door in the end wall that the ducts pass through, and that shows the yard.
    // It starts a little inside the wall's inner face, so that no skin of wall is left, and at
    // the floor's top, which it leaves whole.
    hall = hall.Cut(BoxRegion({{half - 0.01f, -DeckHeight + 0.001f, ductZ - 5.0f},
                               {half + Wall + 0.5f, -1.2f, ductZ + 1.8f}}));
    set += hall + Yard(half);
    return set;
}

}  // namespace Modeller
