#include <cmath>

#include "modeller/kit/extrusion.h"
#include "modeller/kit/lathe.h"
#include "modeller/machines/cooling_tower.h"
#include "modeller/model/palette.h"
#include "modeller/model/registry.h"

namespace Modeller {

namespace {

// One of the plant's natural-draught towers on open ground, its front left quarter cut away down
// to the basin, so that the fill, the sprays over it and the drift eliminators show in section.
// A walkway runs out over the basin beside the cut, under the fill.
constexpr float WalkwayYaw = 280, WalkwayInner = 45, WalkwayOuter = 53.6f, WalkwayTop = 2.0f;
constexpr float ApronZ = -115, ApronDepth = 70, ApronWidth = 90, ApronX = -45;

Vec3 Toward(float yaw, float radius, float y) {
    return {radius * std::sin(Radians(yaw)), y, radius * std::cos(Radians(yaw))};
}

/// A small car, for scale, along x.
Model Car(Material paint) {
    Model car = Box({4.3f, 0.8f, 1.8f}, paint).At(0, 0.35f, 0);
    car += Box({2.3f, 0.6f, 1.6f}, WindowPane).At(-0.2f, 1.15f, 0);
    for (const float x : {-1.35f, 1.35f}) {
        for (const float side : {-1.0f, 1.0f})
            car += Cylinder(0.33f, 0.25f, Rubber, 0.04f, 16).TurnX(90).At(x, 0.33f, side * 0.8f);
    }
    return car;
}

/// A steel walkway on posts from the basin's wall over the water, railed on both sides.
Model BasinWalkway() {
    const float length = WalkwayOuter - WalkwayInner;
    Model walkway = Box({length, 0.1f, 1.4f}, Steel).At(0, WalkwayTop - 0.1f, 0).As(Walkable);
    for (float x = -length / 2 + 0.5f; x < length / 2; x += 2.8f) {
        for (const float z : {-0.6f, 0.6f})
            walkway += Box({0.15f, WalkwayTop - 0.1f, 0.15f}, GreyPaint).At(x, 0, z);
    }
    for (const float z : {-0.67f, 0.67f}) {
        for (float x = -length / 2 + 0.05f; x <= length / 2; x += 1.4f)
            walkway += Box({0.05f, 1.1f, 0.05f}, SafetyYellow).At(x, WalkwayTop, z);
        walkway += Box({length, 0.06f, 0.06f}, SafetyYellow).At(0, WalkwayTop + 1.1f, z);
        walkway += Box({length, 0.04f, 0.04f}, SafetyYellow).At(0, WalkwayTop + 0.5f, z);
    }
    // Across the open end over the water; the other end meets the basin's wall.
    walkway += Box({0.06f, 0.06f, 1.4f}, SafetyYellow).At(length / 2 - 0.03f, WalkwayTop + 1.1f, 0);
    const Vec3 middle = Toward(WalkwayYaw, (WalkwayInner + WalkwayOuter) / 2, 0);
    Model placed = walkway.TurnY(WalkwayYaw - 270).At(middle);
    placed.Anchor("walkway_end", Toward(WalkwayYaw, WalkwayInner + 0.8f, WalkwayTop));
    return placed.As(Surroundings);
}

Model Ground() {
    Model ground = Box({900, 0.3f, 900}, Grass, 0).At(0, -0.3f, 0);
    ground +=
        Box({ApronWidth, 0.33f, ApronDepth}, Gravel, 0).At(ApronX, -0.3f, ApronZ).As(Walkable);
    ground += Box({8, 0.33f, 120}, Asphalt, 0).At(ApronX + ApronWidth / 2 + 5, -0.3f, -60);
    ground += Car(RedPaint).TurnY(90).At(ApronX + ApronWidth / 2 + 2, 0.03f, -95);
    ground += Car(WhitePaint).TurnY(-90).At(ApronX + ApronWidth / 2 + 6, 0.03f, -70);
    return ground.As(Surroundings);
}

}  // namespace

// A natural-draught cooling tower cut open: its hyperboloid shell on raking columns, and inside it
// the fill, the warm water's sprays, the drift eliminators and the basin.
ORVANTA_MODEL(pwr_cooling_tower) {
    CoolingTowerShape shape;
    shape.fillDeck = false;
    shape.openQuarter = true;
    Model tower = CoolingTower(shape) + CoolingTowerInterior(shape);
    const float flagHeight = 60;
    tower.Anchor("shell", Toward(160, CoolingTowerRadius(shape, flagHeight) + 0.01f, flagHeight));
    const float foot = shape.baseRadius - shape.wall / 2;
    const float column = 360.0f / static_cast<float>(shape.columnPairs) * 18;
    tower.Anchor("raking_columns", Toward(column, foot + 0.36f, shape.columnHeight - 0.3f));
    tower += BasinWalkway() + Ground();
    return tower;
}

}  // namespace Modeller
