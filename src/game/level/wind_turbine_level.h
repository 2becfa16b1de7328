#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/events/event_bus.h"

namespace Game {

/// The wind turbine's level script: once a visit, when the visitor has left the flags alone for a
/// while, the robot remarks on the wind. Only an English edition hears it; in any other the script
/// falls silent at its first chance and stays so.
class WindTurbineLevel final : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> robotItsWindy;

    /// Hears the event bus; a flag's activation starts the quiet spell over.
    void EventHandler(std::string_view eventId, const EventData& data);

private:
    /// Seconds without a flag before the robot tries, and between its tries.
    static constexpr float QuietSpell = 20;
    static constexpr std::string_view SpokenLocale = "en";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float counter = 0;
    bool isRobotItsWindyPlayed = false;
};

}  // namespace Game
