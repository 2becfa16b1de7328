#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// Shows `card`, the card of the desk's controls, while the desktop simulator is what the user
/// works with: by itself the first time that the simulator is used with this data folder, and
/// after that whenever its key is pressed; the same key hides it. Elsewhere the card stays hidden.
class DeskCard final : public Component {
public:
    /// The stored preference that remembers that the card has been shown once.
    static constexpr const char* ShownKey = "ov_desk_controls_shown";

    Ref<Object> card;

private:
    void Update() override;

    bool decided = false;  ///< Whether the first use of the simulator has been seen.
    bool shown = false;
};

}  // namespace Engine
