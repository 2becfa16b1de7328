#pragma once

#include <any>
#include <string_view>

#include "engine/scene/event.h"

/// The robot's own signal bus, apart from the application's events.
namespace Robot::RobotSignals {

/// Carries the signal's id and its data, which is empty unless the id's comment says otherwise.
Engine::Event<std::string_view, const std::any&>& Signal();

void InvokeSignal(std::string_view id, const std::any& data = {});

}  // namespace Robot::RobotSignals
