#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// The cross-section of a concrete gravity dam. Metres; heights above the valley floor at y = 0.
struct GravityDamShape {
    float crest = 64;      ///< Top of the concrete, under the road.
    float crestWidth = 8;  ///< From the upstream face to where the downstream face starts.
    float knee = 56;       ///< The downstream face leaves the crest's width below this height.
    float slope = 0.75f;   ///< Of the downstream face: metres across for each metre down.
    float footing = 3;     ///< How deep the dam is keyed into the rock below y = 0.
    float reservoir = 60;  ///< The water's level behind it.
};

/// The gated overflow section that passes floods, its bays side by side along x.
struct SpillwayShape {
    int bays = 3;
    float bayWidth = 12;
    float pierWidth = 3;
    float crest = 52;         ///< Top of the rounded overflow crest.
    float chuteFoot = 10.5f;  ///< Where the straight chute turns into the flip bucket.
    float bucketRadius = 8;   ///< Of the bucket, which throws the water clear of the dam's toe.
    int openBay = 1;          ///< The bay whose gate is up, counted from 0 at -x; -1 for none.
};

/// How far downstream of the upstream face the downstream face lies at height `y`.
float DownstreamFace(const GravityDamShape& shape, float y);

/// A straight block of dam from x = 0 to `length`, its upstream face in the plane z = 0 facing
/// +z and its downstream face sloping down toward -z.
Model GravityDam(const GravityDamShape& dam, float length);

/// The overflow crest, chute and flip bucket, the piers with their lift gates and hoists, and
/// the road bridge over them, centred on x = 0 in the dam's frame. Where a gate is up, water runs
/// down the chute and leaves the bucket as a jet. Anchor "spillway" stands on the middle pier.
Model Spillway(const GravityDamShape& dam, const SpillwayShape& spillway);

/// The spillway's width along x, piers included.
float SpillwayWidth(const SpillwayShape& spillway);

}  // namespace Modeller
