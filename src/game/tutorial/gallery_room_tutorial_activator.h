#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/events/event_bus.h"

namespace Robot {
class RobotLocation;
}

namespace Game {

/// Starts the video tutorial once a run in the gallery room: the robot walks to its greeting spot,
/// then the scene menu opens to play the video. On the very first run ever it starts sooner and
/// nothing calls it off; on later runs a menu that opens or a teleport before the video calls it
/// off for the run.
class GalleryRoomTutorialActivator final : public Engine::Component {
public:
    /// Its integer is 1 once the first video tutorial has started.
    static constexpr const char* FirstTutorialPlayedKey = "ov_vr_first_tutorial_played";
    /// Seconds from the room's first frame to the robot's walk.
    static constexpr float FirstStartDelay = 2;
    static constexpr float LaterStartDelay = 6;
    /// Seconds of the robot's walk before the video.
    static constexpr float GreetingWalkTime = 1.5f;

    /// Set once the tutorial has been scheduled in this run; never stored.
    static inline bool TutorialPlayed = false;

    Engine::Ref<Robot::RobotLocation> greetingLocation;

    /// The robot's walk or the video is still to come.
    bool Waiting() const;

    void StartTutorial();
    void PlayVideoTutorial();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void EventHandler(std::string_view eventId, const EventData& data);

    bool isFirstTutorial = false;
};

}  // namespace Game
