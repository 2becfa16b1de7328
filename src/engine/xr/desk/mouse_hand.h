#pragma once

#include "engine/xr/desk/cursor.h"
#include "engine/xr/simulated_hand.h"

namespace Engine {

/// The hand that the mouse works. It points at what the mouse is over, and goes out to it to grab
/// or to poke, further than an arm would.
class MouseHand {
public:
    /// `head` is in tracking space, and `space` is that space's pose in the world.
    void Update(const Pose& head, const Pose& space, InputMode mode, SimulatedHand& hand);

private:
    enum class Errand { None, Grab, Poke };

    void ChooseErrand(const Cursor& cursor, InputMode mode);
    void TurnWheel();
    void Place(const Pose& head, const Pose& space, const Cursor& cursor, InputMode mode,
               SimulatedHand& hand) const;
    void Gesture(SimulatedHand& hand);

    Errand errand = Errand::None;
    float extension = SimulatedHand::ArmExtension;
    float touchDepth = 0;  ///< Along the mouse's ray: where the errand takes the hand.
    float outward = 0;     ///< From 0, pointing, to 1, there.
    float fistTime = 0;    ///< Left of the fist that ends a bare hand's teleport.
};

}  // namespace Engine
