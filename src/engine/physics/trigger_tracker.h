#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/service.h"

namespace Engine {

/// Once a frame, finds what lies in each trigger and tells the listeners what changed.
class TriggerTracker final : public Service {
private:
    struct Pair {
        Ref<Collider> trigger, other;

        bool operator==(const Pair&) const = default;
    };

    void Run(Phase phase) override;
    void FindPairs();

    std::vector<Pair> before, now;
    std::vector<const Object*> bodies;
    std::vector<Collider*> moving;
};

}  // namespace Engine
