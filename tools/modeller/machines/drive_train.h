#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A geared drive train as it stands in a nacelle: main shaft in its bearing, planetary and
/// parallel gear stages, brake on the fast shaft, coupling and generator, on a bedplate.
struct DriveTrainShape {
    float axisHeight = 1.8f;  ///< Of the main shaft above the bedplate's top.
    float shaftLength = 2.6f;
    float shaftRadius = 0.45f;
    float gearboxRadius = 1.15f;
    float fastShaftRise = 0.6f;  ///< The parallel stage lifts the fast shaft by this much.
    float generatorRadius = 0.75f;
    float generatorLength = 2.8f;
};

/// The main shaft's flange at the origin, its axis along +z, the bedplate's top at -axisHeight.
/// Anchors "gearbox" and "generator" stand above those parts.
Model GearedDriveTrain(const DriveTrainShape& shape);

/// How far the train reaches along +z from the flange.
float DriveTrainLength(const DriveTrainShape& shape);

}  // namespace Modeller
