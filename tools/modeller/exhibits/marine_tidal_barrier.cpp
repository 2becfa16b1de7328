#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/kit/pipe.h"
#include "modeller/kit/regions.h"
#include "modeller/kit/terrain.h"
#include "modeller/machines/bulb_turbine.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// A tidal barrage of 300 m across an estuary's mouth, the sea at -z and the basin at +z. It is
// ebb tide: the basin, filled at high water, stands higher than the sea and runs out through the
// turbines. From left to right: turbine bays (the first opened from above), sluices, a ship lock.
constexpr float SeaLevel = -2, BasinLevel = 3, Bed = -14, Crest = 8;
constexpr float Front = -10, Back = 10;  ///< The barrage's sea and basin faces.
constexpr float Left = -150, Right = 150;

constexpr float BaysLeft = -60, BayWidth = 15, PierWidth = 5;
constexpr int BayCount = 6;
constexpr float PassageBottom = -13, PassageTop = -4.5f;
constexpr float OpeningLeft = -80;  ///< Where the cut that opens the first bay begins.
constexpr float AxisHeight = (PassageBottom + PassageTop) / 2;

constexpr float SluicesLeft = BaysLeft + BayCount * BayWidth, SluiceWidth = 12;
constexpr int SluiceCount = 3;
constexpr float LockLeft = 100, LockRight = 120, LockFront = -40, LockBack = 40;

constexpr Material Sea = ClearWater.Clear(0.6f);

Model Block(float x0, float x1, float y0, float y1, float z0, float z1, Material material) {
    return Box({x1 - x0, y1 - y0, z1 - z0}, material).At((x0 + x1) / 2, y0, (z0 + z1) / 2);
}

/// The turbine bays: a passage through each, a bulb set in it, and piers between them. The first
/// bay's roof and road are taken away so that its bulb and runner can be seen from above.
Model TurbineBays() {
    Model concrete;
    for (int bay = 0; bay <= BayCount; ++bay) {
        const float x = BaysLeft + static_cast<float>(bay) * BayWidth;
        concrete += Block(x - PierWidth / 2, x + PierWidth / 2, Bed, Crest, Front, Back, Concrete);
    }
    const float right = BaysLeft + BayCount * BayWidth;
    concrete += Block(BaysLeft, right, Bed, PassageBottom, Front + 0.2f, Back - 0.2f, DarkConcrete);
    for (int bay = 1; bay < BayCount; ++bay) {
        const float x = BaysLeft + (static_cast<float>(bay) + 0.5f) * BayWidth;
        const float half = BayWidth / 2 - PierWidth / 2 + 0.1f;
        concrete += Block(x - half, x + half, PassageTop, Crest - 0.05f, Front + 0.2f, Back - 0.2f,
                          Concrete);
    }
    Model bays = concrete;
    for (int bay = 0; bay < BayCount; ++bay) {
        const float x = BaysLeft + (static_cast<float>(bay) + 0.5f) * BayWidth;
        bays += BulbTurbine({.stayHeight = PassageTop - AxisHeight - 2.3f}).At(x, AxisHeight, -3);
    }
    return bays;
}

/// The sluices: openings through the barrage, each closed by a steel gate that a hoist on a
/// gantry lifts to let the sea in as the tide rises.
Model Sluices() {
    Model sluices;
    for (int i = 0; i <= SluiceCount; ++i) {
        const float x = SluicesLeft + static_cast<float>(i) * SluiceWidth;
        // The first pier is the last turbine bay's.
        if (i > 0) sluices += Block(x - 1.5f, x + 1.5f, Bed, Crest, Front, Back, Concrete);
        if (i == SluiceCount) break;
        const float middle = x + SluiceWidth / 2;
        sluices += Block(x + 1.5f, x + SluiceWidth - 1.5f, Bed, -9, Front, Back, DarkConcrete);
        // The gate, down in its slots, and the gantry and hoist above it.
        sluices += Block(x + 1.3f, x + SluiceWidth - 1.3f, -9, 4, -1.2f, 0.2f, DarkSteel);
        for (const float side : {x + 0.6f, x + SluiceWidth - 0.6f})
            sluices += Block(side - 0.4f, side + 0.4f, Crest, Crest + 7, -1.3f, 0.3f, GreyPaint);
        sluices +=
            Block(x + 0.2f, x + SluiceWidth - 0.2f, Crest + 7, Crest + 8, -1.5f, 0.5f, GreyPaint);
        sluices +=
            Block(middle - 1.2f, middle + 1.2f, Crest + 8, Crest + 9.4f, -1.2f, 0.2f, SafetyYellow);
    }
    // The deck over the sluices, just behind the gates.
    sluices += Block(SluicesLeft + 1.4f, SluicesLeft + SluiceCount * SluiceWidth - 1.4f,
                     Crest - 1.2f, Crest - 0.05f, 1.0f, Back - 0.5f, Concrete);
    sluices.Anchor("sluices", {SluicesLeft + SluiceWidth * 1.5f, 2, -1.25f});
    return sluices;
}

/// The ship lock: a chamber through the barrage with a pair of mitre gates at each end, and a
/// road bridge over it.
Model ShipLock() {
    Model lock;
    for (const auto& [x0, x1] :
         {std::pair{LockLeft - 4, LockLeft}, std::pair{LockRight, LockRight + 4}})
        lock += Block(x0, x1, Bed, Crest, LockFront, LockBack, Concrete);
    lock += Block(LockLeft, LockRight, Bed, Bed + 1.5f, LockFront, LockBack, DarkConcrete);
    lock += Block(LockLeft + 0.05f, LockRight - 0.05f, Bed + 1.5f, SeaLevel, LockFront,
                  LockBack - 0.05f, Sea)
                .As(NoCollision);
    for (const float z : {LockFront + 6, LockBack - 6}) {
        for (const float side : {-1.0f, 1.0f}) {
            const float hinge = side < 0 ? LockLeft : LockRight;
            const float towardBasin = z > 0 ? -1.0f : 1.0f;
            lock += Box({10.6f, Crest - Bed - 2, 0.8f}, DarkSteel)
                        .At(-side * 5.3f, 0, 0)
                        .TurnY(side * towardBasin * 18)
                        .At(hinge, Bed + 1.5f, z);
        }
    }
    lock += Block(LockLeft - 0.5f, LockRight + 0.5f, Crest - 1, Crest - 0.05f, -3, 3, GreyPaint);
    lock.Anchor("ship_lock", {LockLeft - 4.1f, Crest - 3, LockFront + 8});
    return lock;
}

/// The rest of the barrage: plain caissons between the works and the banks, the road on top.
Model Caissons() {
    constexpr float Top = Crest - 0.02f, Near = Front + 0.02f, Far = Back - 0.02f;
    Model rest = Block(Left, BaysLeft - PierWidth / 2 + 0.05f, Bed, Top, Near, Far, Concrete);
    rest += Block(SluicesLeft + SluiceCount * SluiceWidth + 1.45f, LockLeft - 3.95f, Bed, Top, Near,
                  Far, Concrete);
    rest += Block(LockRight + 3.95f, Right, Bed, Top, Near, Far, Concrete);
    rest.Anchor("barrage", {-100, 4, Front - 0.05f});
    return rest;
}

/// A railing of posts and two rails from `a` to `b` along the road's crest.
Model Railing(Vec3 a, Vec3 b) {
    constexpr float Height = 1.1f, Spacing = 2.5f;
    Model railing;
    const float length = glm::length(b - a);
    const int posts = std::max(1, static_cast<int>(length / Spacing));
    for (int i = 0; i <= posts; ++i) {
        const Vec3 at = a + (b - a) * (static_cast<float>(i) / static_cast<float>(posts));
        railing += Cylinder(0.035f, Height, SafetyYellow, -1, 8).At(at);
    }
    for (const float y : {Height * 0.5f, Height})
        railing += Pipe({a + Vec3{0, y, 0}, b + Vec3{0, y, 0}}, 0.03f, SafetyYellow, 8);
    return railing.As(Detail);
}

Model Road() {
    Model road;
    const auto deck = [&](float x0, float x1) {
        road += Block(x0, x1, Crest, Crest + 0.1f, -3, 3, Asphalt).As(Walkable);
        for (const float z : {-3.2f, 3.2f})
            road += Railing({x0 + 0.2f, Crest + 0.1f, z}, {x1 - 0.2f, Crest + 0.1f, z});
    };
    constexpr float OpeningRight = BaysLeft + BayWidth - PierWidth / 2 - 0.5f;
    deck(Left - 30, OpeningLeft);
    deck(OpeningRight, Right + 30);
    // Across the road where it stops at the opened bay, on both sides.
    for (const float x : {OpeningLeft - 0.2f, OpeningRight + 0.2f})
        road += Railing({x, Crest + 0.1f, -3.0f}, {x, Crest + 0.1f, 3.0f});
    // A car or two on it, for scale.
    for (const float x : {-20.0f, 60.0f}) {
        road += Block(x - 2.2f, x + 2.2f, Crest + 0.4f, Crest + 1.2f, -1.9f, -0.3f, RedPaint)
                    .As(Detail);
        road += Block(x - 1.2f, x + 1.0f, Crest + 1.2f, Crest + 1.7f, -1.8f, -0.4f, WindowPane)
                    .As(Detail);
        for (const float wheel : {x - 1.4f, x + 1.4f})
            road += Cylinder(0.34f, 1.7f, Rubber, -1, 12)
                        .AlongZ()
                        .At(wheel, Crest + 0.44f, -1.95f)
                        .As(Detail);
    }
    return road;
}

Model WaterAndBanks() {
    constexpr float Width = 700, Reach = 300;
    // The sea and the basin meet the barrage's faces, and the lock's walls where they reach out.
    const float lockLeft = LockLeft - 4, lockRight = LockRight + 4;
    Model water;
    for (const auto& [level, near, far, lockEnd] :
         {std::tuple{SeaLevel, -Reach, Front + 0.05f, LockFront},
          std::tuple{BasinLevel, Back - 0.05f, Reach, LockBack}}) {
        water += Block(-Width / 2, lockLeft + 0.05f, Bed - 1, level, near, far, Sea);
        water += Block(lockRight - 0.05f, Width / 2, Bed - 1, level, near, far, Sea);
        const float z0 = level == SeaLevel ? near : lockEnd, z1 = level == SeaLevel ? lockEnd : far;
        water += Block(lockLeft + 0.05f, lockRight - 0.05f, Bed - 1, level, z0, z1, Sea);
    }
    water = water.As(Surroundings | NoCollision);
    water.Anchor("basin", {-40, BasinLevel + 0.05f, 40});
    const auto bank = [](Vec2 p) {
        const float out = std::max(std::abs(p.x) - 150, 0.0f);
        return std::min(Bed + out * 0.5f, 14.0f) + 0.5f * std::sin(p.y / 30);
    };
    water +=
        Terrain({Width + 200, 2 * Reach}, 60, bank, Bed - 6, Sand.Shade(0.9f)).As(Surroundings);
    return water;
}

}  // namespace

// A tidal barrage: bulb turbines in their passages, sluices, a ship lock, the basin behind.
ORVANTA_MODEL(marine_tidal_barrier) {
    // The first bay is opened from above, and from the side by a cut through the pier and the
    // caisson to its left, down to the passage's floor.
    const float bay = BaysLeft + PierWidth / 2 + 0.1f;
    const Region opening =
        BoxRegion({{OpeningLeft, PassageBottom + 0.01f, Front - 1}, {bay, Crest + 1, 2}});
    Model barrage = (TurbineBays() + Caissons()).Cut(opening);
    barrage += Sluices() + ShipLock() + Road();
    barrage += WaterAndBanks();
    return barrage;
}

}  // namespace Modeller
