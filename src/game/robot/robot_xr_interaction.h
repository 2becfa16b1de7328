#pragma once

#include <array>

#include "game/events/event_bus.h"
#include "game/interaction/laser_pointer_interactable.h"

namespace Robot {

class RobotCharacter;

/// The robot's answers to being pointed at and to the Stop pose: a smile that fades back to the
/// default face after a second. Speech keeps the face to itself, so a hover while it speaks does
/// nothing, and a Stop cuts the speech short before the smile.
class RobotXRInteraction final : public Engine::Component, public Game::LaserPointerListener {
public:
    /// Atlas cells that count as smiles.
    static constexpr std::array SmileIndices{3, 10, 11, 14, 15, 18, 31};

    /// Clear while a tutorial leads the robot: then it answers nothing.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }

    void OnLaserPointerEnter(Game::LaserPointer& laserPointer) override;
    void OnLaserPointerExit(Game::LaserPointer& /*laserPointer*/) override {}
    void OnSelect();

    /// Shows the cell, and the default face a second later.
    void SetSmileIndex(int index);
    void SetRandomSmile() { SetSmileIndex(GetRandomSmileIndex()); }
    static int GetRandomSmileIndex();
    /// Leaves the face alone while the robot speaks.
    void SetDefaultFace();

    void HandleEvent(std::string_view eventType, const Game::EventData& data);

private:
    static constexpr int HoverCell = 18;
    static constexpr float SmileTime = 1;
    static constexpr float SmileAfterSilencing = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Speaking() const;

    Engine::Ref<RobotCharacter> robot;
    bool active = true;
};

}  // namespace Robot
