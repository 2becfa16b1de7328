#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/machines/pv_module.h"
#include "modeller/machines/square_hall.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A 2 m module of 72 cells in a small hall: whole on a tilted stand on the left, and on the
// right its layers pulled apart, each drawn thicker than it is so that it can be seen.
constexpr float ModuleWidth = 1.0f, ModuleLength = 2.0f;
constexpr int CellsAcross = 6, CellsAlong = 12;
constexpr float Tilt = 35;
constexpr Vec3 WholeAt{-2.3f, 1.0f, 0.2f};

// The pulled-apart layers climb one above the other, each a little farther back than the one
// below, so that a visitor in front sees a strip of every one.
constexpr Vec3 StackAt{1.6f, 0.5f, -0.4f};
constexpr float LevelRise = 0.24f, LevelBack = 0.09f;

constexpr Material PLayer = Paint(0x6f7f96);
constexpr Material NLayer = Paint(0x23407a);
/// The junction is where the two layers meet; drawn as a thin sheet of its own colour.
constexpr Material Junction = Paint(0xe8dca0);
constexpr Material ContactSilver = Metal(0xe4e6e8);
constexpr Material BackContact = Metal(0xa8adb3);
constexpr Material Backsheet = Paint(0xf1f2ef);
constexpr Material BoxBlack = Paint(0x2a2d31);
constexpr Material CableBlack = Rubber;

constexpr float CellPitchX = ModuleLength / CellsAlong, CellPitchZ = ModuleWidth / CellsAcross;
constexpr float CellGap = 0.012f;

/// The bottom of the layer at `level`, counted up from the backsheet, in the stack's space.
Vec3 Level(int level) {
    return {0, static_cast<float>(level) * LevelRise, static_cast<float>(level) * LevelBack};
}

/// One tile a cell, as the cells lie in the module: the stack's n and p layers and junction.
Model CellTiles(float thickness, Material material) {
    Model tiles;
    for (int i = 0; i < CellsAlong; ++i) {
        for (int j = 0; j < CellsAcross; ++j) {
            const float x = -ModuleLength / 2 + (static_cast<float>(i) + 0.5f) * CellPitchX;
            const float z = -ModuleWidth / 2 + (static_cast<float>(j) + 0.5f) * CellPitchZ;
            tiles += Box({CellPitchX - CellGap, thickness, CellPitchZ - CellGap}, material, 0.002f)
                         .At(x, 0, z);
        }
    }
    return tiles;
}

/// The silver grid printed on the cells' faces: busbars along the module, thin fingers across.
Model FrontContacts() {
    constexpr float Height = 0.006f, Finger = 0.004f, FingerPitch = 0.04f, Busbar = 0.012f;
    Model grid;
    for (int j = 0; j < CellsAcross; ++j) {
        const float middle = -ModuleWidth / 2 + (static_cast<float>(j) + 0.5f) * CellPitchZ;
        for (const float offset : {-0.05f, 0.0f, 0.05f}) {
            grid += Box({ModuleLength - 0.02f, Height * 1.5f, Busbar}, ContactSilver, 0.001f)
                        .At(0, 0, middle + offset);
        }
    }
    for (float x = -ModuleLength / 2 + FingerPitch / 2; x < ModuleLength / 2; x += FingerPitch) {
        grid += Box({Finger, Height, ModuleWidth - 0.02f}, ContactSilver, 0.001f).At(x, 0.001f, 0);
    }
    return grid;
}

Model JunctionBox() {
    Model box = Box({0.16f, 0.05f, 0.12f}, BoxBlack, 0.008f);
    // Two leads, plus and minus, to the next module.
    for (const float side : {-1.0f, 1.0f}) {
        box += Pipe(Rounded({{side * 0.05f, 0.02f, -0.05f},
                             {side * 0.05f, 0.02f, -0.12f},
                             {side * 0.25f, 0.01f, -0.2f}},
                            0.05f),
                    0.008f, CableBlack, 10);
        box += Cylinder(0.014f, 0.06f, BoxBlack, 0.003f, 12)
                   .AlongX()
                   .TurnY(side < 0 ? 180 : 0)
                   .At(side * 0.25f, 0.01f, -0.2f);
    }
    return box;
}

/// The layers pulled apart, from the backsheet at the bottom to the glass at the top, each with
/// the node of its flag on its front edge. In the stack's space, its middle on the origin.
Model Stack() {
    constexpr float Sheet = 0.02f;
    Model stack;
    const auto layer = [&](int level, Model part, const char* anchor) {
        const Vec3 at = Level(level);
        stack += part.At(at);
        stack.Anchor(anchor, at + Vec3{-ModuleLength / 2 + 0.25f, 0.01f, -ModuleWidth / 2 - 0.01f});
    };
    Model backsheet = Box({ModuleLength, Sheet, ModuleWidth}, Backsheet, 0.004f);
    // Turned under the backsheet's front edge, where a visitor in front sees it and its leads.
    backsheet += JunctionBox().TurnZ(180).At(0.4f, 0, -0.36f);
    layer(0, backsheet, "backsheet");
    stack.Anchor("junction_box", Level(0) + Vec3{0.4f, -0.03f, -0.43f});
    layer(1, Box({ModuleLength, 0.012f, ModuleWidth}, BackContact, 0.003f), "back_contact");
    layer(2, CellTiles(0.05f, PLayer), "p_layer");
    layer(3, CellTiles(0.008f, Junction), "junction");
    layer(4, CellTiles(0.016f, NLayer), "n_layer");
    layer(5, FrontContacts(), "front_contacts");
    layer(6, Box({ModuleLength, 0.03f, ModuleWidth}, Glass, 0.004f), "glass");
    return stack;
}

/// Two posts behind the stack, and an arm from them under the back edge of every layer.
Model StackStand() {
    constexpr int Levels = 7;
    const float back = Level(Levels - 1).z + ModuleWidth / 2 + 0.12f;
    Model stand = Box({ModuleLength + 0.6f, 0.12f, 1.8f}, DarkPaint).At(0, -StackAt.y, 0.35f);
    for (const float x : {-ModuleLength / 2 + 0.3f, ModuleLength / 2 - 0.3f}) {
        stand += Box({0.05f, Level(Levels - 1).y + StackAt.y - 0.06f, 0.05f}, Steel)
                     .At(x, -StackAt.y + 0.12f, back);
        for (int level = 0; level < Levels; ++level) {
            const Vec3 edge = Level(level) + Vec3{x, 0, ModuleWidth / 2};
            const float reach = back - edge.z + 0.15f;
            stand += Box({0.03f, 0.02f, reach}, Steel, 0.004f)
                         .At(x, edge.y - 0.02f, edge.z - 0.13f + reach / 2);
        }
    }
    return stand;
}

/// The whole module on a stand that tilts it toward the visitor, as on a roof facing the sun.
Model WholeModule() {
    Model module = PvModule({.width = ModuleWidth,
                             .length = ModuleLength,
                             .depth = 0.035f,
                             .cellsAcross = CellsAcross,
                             .cellsAlong = CellsAlong})
                       .TurnY(90);
    module += JunctionBox().TurnX(180).At(0, 0, 0.3f);
    module.Anchor("module", {-0.2f, 0.04f, -0.3f});
    for (const float x : {-0.7f, 0.7f})
        module += Box({0.04f, 0.04f, ModuleWidth - 0.1f}, Steel, 0.004f).At(x, -0.04f, 0);
    module = module.TurnX(-Tilt).At(WholeAt);
    // The legs run from the floor up into the rails under the module.
    const float sine = std::sin(Radians(Tilt)), cosine = std::cos(Radians(Tilt));
    for (const float x : {-0.7f, 0.7f}) {
        for (const float z : {-0.35f, 0.35f}) {
            const Vec3 top = WholeAt + Vec3{x, z * sine - 0.03f * cosine, z * cosine};
            module += Box({0.035f, top.y - 0.1f, 0.035f}, Steel, 0.004f).At(top.x, 0.1f, top.z);
        }
    }
    module +=
        Box({ModuleLength + 0.3f, 0.1f, ModuleWidth + 0.2f}, DarkPaint).At(WholeAt.x, 0, 0.2f);
    return module;
}

/// A rail along the edge of the floor visitors walk, a step in front of the exhibits.
Model Railing(float z) {
    Model railing;
    for (float x = -4.5f; x <= 4.51f; x += 1.5f)
        railing += Cylinder(0.03f, 0.9f, Stainless, -1, 12).At(x, 0, z);
    railing += Cylinder(0.035f, 9.2f, Stainless, -1, 12).TurnZ(-90).At(-4.6f, 0.92f, z);
    return railing.As(Surroundings);
}

}  // namespace

// A photovoltaic module, whole and pulled apart into its layers, in a small hall.
ORVANTA_MODEL(solar_photovoltaic) {
    Model exhibit = WholeModule() + Stack().At(StackAt) + StackStand().At(StackAt);
    exhibit += Railing(-1.3f);
    exhibit +=
        SquareHall({.half = 6, .height = 5, .wall = 0.3f, .frontFloor = -1.5f, .lampSpacing = 4});
    return exhibit;
}

}  // namespace Modeller
