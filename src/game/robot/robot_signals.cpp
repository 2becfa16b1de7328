/*
 * Keeps one event for the whole program, created at the first call of `Signal`, and logs each id
 * before passing it on.
 */
#include "game/robot/robot_signals.h"

#include "engine/system/log.h"

namespace Robot::RobotSignals {

Engine::Event<std::string_view, const std::any&>& Signal() {
    static Engine::Event<std::string_view, const std::any&> signal;
    return signal;
}

void InvokeSignal(std::string_view id, const std::any& data) {
    Engine::Log::Info("Global signal: {}", id);
    Signal().Invoke(id, data);
}

}  // namespace Robot::RobotSignals
