/*
 * Keeps one list of held poses per hand and rewrites both labels after each hand pose event. An
 * active event adds its pose and an inactive one removes it, so the lists depend on hearing both
 * ends of a pose.
 */
#include "game/devel/pose_info_table.h"

#include <algorithm>
#include <string>

#include "game/events/event_manager.h"
#include "game/interaction/pose_event_dispatcher.h"

namespace Game {
namespace {

const char* NameOf(PoseType pose) {
    switch (pose) {
    case PoseType::Undefined: return "Undefined";
    case PoseType::Rock: return "Rock";
    case PoseType::Scissors: return "Scissors";
    case PoseType::Paper: return "Paper";
    case PoseType::ThumbsUp: return "ThumbsUp";
    case PoseType::ThumbsDown: return "ThumbsDown";
    case PoseType::Stop: return "Stop";
    case PoseType::Point: return "Point";
    }
    // Reached only by a value outside the named enumerators.
    return "Undefined";
}

std::string Listing(std::string_view title, const std::vector<PoseType>& poses) {
    std::string text = std::string{title} + "\n\n";
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // The break goes before each pose but the first, so Rock and Point give the title, a blank
        // line, then "Rock" and "Point" with no trailing break.
        if (i > 0) text += '\n';
        text += NameOf(poses[i]);
    }
    return text;
}

}  // namespace

void PoseInfoTable::OnEnable() {
    EventManager::Invoked.Subscribe(this, &PoseInfoTable::EventHandler);
}

void PoseInfoTable::OnDisable() {
    EventManager::Invoked.Unsubscribe(this, &PoseInfoTable::EventHandler);
}

void PoseInfoTable::EventHandler(std::string_view eventId, const EventData& data) {
    if (eventId != PoseEventDispatcher::HandPoseEvent) return;
    const auto* pose = std::any_cast<PoseEvent>(&data);
    if (pose == nullptr) return;
    std::vector<PoseType>& poses =
        pose->handType == PlayerHandType::Right ? rightHandPoses : leftHandPoses;
    const auto listed = std::ranges::find(poses, pose->poseType);
    // A pose already listed is not added twice and keeps its place. Adding may invalidate the
    // iterator, but the erase below runs only for inactive events, when nothing was added.
    if (pose->active && listed == poses.end()) poses.push_back(pose->poseType);
    if (!pose->active && listed != poses.end()) poses.erase(listed);
    UpdateTexts();
}

void PoseInfoTable::UpdateTexts() const {
    if (leftHandText) leftHandText->SetText(Listing("Left Hand:", leftHandPoses));
    if (rightHandText) rightHandText->SetText(Listing("Right Hand:", rightHandPoses));
}

}  // namespace Game
