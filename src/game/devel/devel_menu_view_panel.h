#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game {

/// One page of the developer menu, shown by activating its object while the tab of the same id is
/// selected. Pages add their own fields and react to being shown, to frames and to their buttons.
class DevelMenuViewPanel : public Engine::Component {
public:
    std::string buttonId;

    const std::string& ButtonId() const { return buttonId; }
};

}  // namespace Game
