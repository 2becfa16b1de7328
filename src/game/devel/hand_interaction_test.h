#pragma once

#include <vector>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/object.h"

namespace Game {

/// A trigger volume where a hand works without its hand-tracking ray: a hand that enters it has
/// that ray's object switched off, and back on as it leaves. A ray that was off already when its
/// hand came in is left off.
class HandInteractionTest final : public Engine::Component, public Engine::TriggerListener {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    /// The ray objects that this volume switched off.
    std::vector<Engine::Ref<Engine::Object>> switchedOff;
};

}  // namespace Game
