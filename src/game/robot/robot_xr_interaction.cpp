/*
 * Makes the robot react to a laser pointer and to being selected, directly or by a `Stop` hand
 * pose. Hovering over a quiet robot shows a smile; selecting smiles at once if it is quiet, or
 * else silences it and smiles a little later. A delayed `SetDefaultFace` ends the smile.
 */
#include "game/robot/robot_xr_interaction.h"

#include "engine/system/random.h"
#include "game/events/event_manager.h"
#include "game/interaction/pose_event_dispatcher.h"
#include "game/robot/robot_character.h"

namespace Robot {

using namespace Engine;

void RobotXRInteraction::Awake() { robot = GetObject().GetComponentInParent<RobotCharacter>(); }

void RobotXRInteraction::OnEnable() {
    Game::EventManager::Invoked.Subscribe(this, &RobotXRInteraction::HandleEvent);
}

void RobotXRInteraction::OnDisable() {
    Game::EventManager::Invoked.Unsubscribe(this, &RobotXRInteraction::HandleEvent);
}

void RobotXRInteraction::OnLaserPointerEnter(Game::LaserPointer& /*laserPointer*/) {
    if (active && !Speaking()) SetSmileIndex(HoverCell);
}

void RobotXRInteraction::OnSelect() {
    if (!active) return;
    // Clears both a smile still to come and a pending return to the default face, so a repeated
    // select starts afresh.
    CancelCalls();
    if (!Speaking()) return SetRandomSmile();

    // `Speaking` was true, so the robot and its voice are both set.
    robot->RobotAudio()->StopSpeaking();
    if (RobotFace* face = robot->RobotFace()) face->SetDetaultFace();
    CallLater(&RobotXRInteraction::SetRandomSmile, SmileAfterSilencing);
}

void RobotXRInteraction::SetSmileIndex(int index) {
    // Restarts the countdown, so an earlier smile cannot cut this one short.
    CancelCall(&RobotXRInteraction::SetDefaultFace);
    if (RobotFace* face = robot ? robot->RobotFace() : nullptr) face->SetFaceIndex(index);
    CallLater(&RobotXRInteraction::SetDefaultFace, SmileTime);
}

int RobotXRInteraction::GetRandomSmileIndex() {
    return SmileIndices.at(Random::Index(static_cast<int>(SmileIndices.size())));
}

void RobotXRInteraction::SetDefaultFace() {
    // A clip may have begun during the smile, and then `RobotAudio` drives the face.
    if (Speaking()) return;
    if (RobotFace* face = robot ? robot->RobotFace() : nullptr) face->SetDetaultFace();
}

void RobotXRInteraction::HandleEvent(std::string_view eventType, const Game::EventData& data) {
    if (eventType != Game::PoseEventDispatcher::HandPoseEvent) return;
    // The pointer form gives null for data of another type instead of throwing.
    const auto* pose = std::any_cast<Game::PoseEvent>(&data);
    if (pose && pose->active && pose->poseType == Game::PoseType::Stop) OnSelect();
}

bool RobotXRInteraction::Speaking() const {
    const RobotAudio* voice = robot ? robot->RobotAudio() : nullptr;
    return voice && voice->IsSpeaking();
}

}  // namespace Robot
