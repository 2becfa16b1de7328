/*
 * Runs the interaction step of a frame in a fixed order. The hand readers go first, so that the
 * rest work from this frame's poses, and the teleporters go last, because a bare hand whose
 * interactor has a target must not teleport.
 */
#include "engine/interaction/interactions.h"

#include "engine/interaction/interactor.h"
#include "engine/interaction/pose_detector.h"
#include "engine/interaction/teleporter.h"
#include "engine/scene/find.h"
#include "engine/system/time.h"
#include "engine/xr/xr_input.h"

namespace Engine {

void Interactions::Run(Phase phase) {
    if (phase != Phase::Interaction) return;
    for (const HandSide side : BothHands) {
        readers[side].Read(side, Use<XrInput>().Hand(side), Time::RealDelta());
    }
    // Every end goes out before any beginning.
    ForEach<PoseDetector>([&](PoseDetector& detector) {
        if (readers[detector.side].CurrentPose() != detector.pose) detector.SetActive(false);
    });
    ForEach<PoseDetector>([&](PoseDetector& detector) {
        // SetActive ignores an unchanged value, so a pose that is held raises nothing more.
        if (readers[detector.side].CurrentPose() == detector.pose) detector.SetActive(true);
    });
    ForEach<Interactor>([](Interactor& interactor) { interactor.Drive(); });
    ForEach<Teleporter>([](Teleporter& teleporter) { teleporter.Drive(); });
}

}  // namespace Engine
