/*
 * Moves a scripted user and then runs the world on, so that components have had frames to respond
 * by the time a helper returns.
 */
#pragma once

#include "engine/xr/script_device.h"
#include "engine/xr/xr_input.h"
#include "support/near.h"
#include "support/world_test.h"

namespace Testing {

using namespace Engine;

/// A world with a scripted user in it.
class UserTest : public WorldTest {
protected:
    static ScriptDevice::Target At(Vec3 point) {
        // Captures a copy, as the device may ask for the point after the helper has returned.
        return [point] { return point; };
    }

    template <typename T>
    T& ForHand(HandSide side) {
        // The component is already awake when its side is set, so its waking code sees the default
        // side.
        T& component = Spawn<T>();
        component.side = side;
        return component;
    }

    void Reach(HandSide side, Vec3 point) {
        user.Reach(side, At(point));
        // The extra 0.05 s carries the wait past the end of the movement.
        Wait(ScriptDevice::ReachTime + 0.05f);
    }

    void Aim(HandSide side, Vec3 point) {
        user.Aim(side, At(point));
        Step();
    }

    void Button(HandSide side, ControllerButton button, bool held) {
        user.Hand(side).buttons.Set(button, held);
        Step();
    }

    /// Takes a shape and holds it long enough to count.
    void Shape(HandSide side, HandShape shape) {
        user.Hand(side).shape = shape;
        Wait(0.15f);
    }

    ScriptDevice& user = Use<XrInput>().Attach<ScriptDevice>();
};

}  // namespace Testing
