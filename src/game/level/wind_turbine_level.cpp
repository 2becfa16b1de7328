/*
 * Adds up frame time and lets the robot make its remark once enough of it has passed. The event
 * handler and the frame update share only the counter: a flag's activation sets it back to zero,
 * while the update adds to it.
 */
#include "game/level/wind_turbine_level.h"

#include "engine/system/time.h"
#include "game/core/app.h"
#include "game/events/event_manager.h"
#include "game/flags/flag3d.h"
#include "game/robot/robot_character.h"

namespace Game {

void WindTurbineLevel::EventHandler(std::string_view eventId, const EventData& /*data*/) {
    if (eventId == Flag3D::Flag3DActivatedEvent) counter = 0;
}

void WindTurbineLevel::Awake() {
    EventManager::Invoked.Subscribe(this, &WindTurbineLevel::EventHandler);
}

void WindTurbineLevel::OnDestroy() {
    EventManager::Invoked.Unsubscribe(this, &WindTurbineLevel::EventHandler);
}

void WindTurbineLevel::Update() {
    const App* app = App::Instance();
    if (isRobotItsWindyPlayed || !app) return;
    counter += Engine::Time::Delta();
    if (counter < QuietSpell) return;
    // Reset before the voice is looked at, so a missing or busy voice costs another full
    // QuietSpell of 20 seconds, not a retry in the next frame.
    counter = 0;
    // A robot that is busy speaking is not cut short: the remark waits for another quiet spell.
    Robot::RobotAudio* voice = Robot::RobotCharacter::Voice();
    if (!voice || voice->IsSpeaking()) return;
    isRobotItsWindyPlayed = true;
    if (app->Locale() == SpokenLocale) voice->Speak(robotItsWindy);
}

}  // namespace Game
