#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "glidework/easing/easing.h"

namespace Glidework {

/// Advances registered easings every frame, for owners that have no frame hook. It does not own
/// them, and forgets those that are gone.
class EasingManager final : public Engine::Component {
public:
    /// Made on first use, and kept across scenes.
    static EasingManager& Instacnce();

    /// Each says whether the set changed. A change made by a handler counts from the next frame.
    bool AddEasing(AnyEasing& easing);
    bool RemoveEasing(AnyEasing& easing);

private:
    void Update() override;

    std::vector<Engine::Ref<AnyEasing>> easings;
    std::vector<Engine::Ref<AnyEasing>> advancing;
};

}  // namespace Glidework
