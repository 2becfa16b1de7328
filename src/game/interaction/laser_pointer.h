#pragma once

#include "engine/math/geometry.h"
#include "game/events/event_manager.h"
#include "game/interaction/laser_pointer_interactable.h"
#include "game/interaction/pose_event.h"

namespace Engine {
class TrackedHand;
}

namespace Game {

class LaserBeam;

/// One hand's pointer, on while its trigger is held or it points a finger. It never clicks: it
/// tells what lies under it that it has come and gone. It does not come on beside that hand's panel
/// ray or teleport arc, or while a menu is open.
class LaserPointer final : public Engine::Component {
public:
    static constexpr float MaxRaycastDistance = 100;
    static constexpr float MaxRayDistance = 50;  ///< Of the beam, when nothing snaps it.

    PlayerHandType handType = PlayerHandType::Left;
    Engine::LayerMask interactableLayerMask = Engine::LayerMask::All();
    Engine::Ref<LaserBeam> laserBeam;
    /// Optional: the renderer of this hand's teleport arc, enabled while the arc shows.
    Engine::Ref<Engine::Component> handTeleporArcMeshRenderer;

    bool Active() const { return followTransform || followHand; }
    bool PointerEnabled() const { return pointerEnabled; }
    /// False deactivates it at once.
    void SetPointerEnabled(bool value);

    /// Given none, both deactivate instead.
    void ActivateFollowTransform(Engine::Ref<Engine::Object> follow);
    void ActivateFollowHand(Engine::Ref<Engine::TrackedHand> hand);
    void Deactivate();
    void TeleportActivated() { Deactivate(); }

    void SetLaserSnapTransform(Engine::Ref<Engine::Object> snap) { laserSnapTransform = snap; }
    /// Only if it is still that one.
    void ResetLaserSnapTransform(Engine::Ref<Engine::Object> snap);

    void UpdateLaser(Engine::Vec3 origin, Engine::Vec3 direction);
    void Init();

private:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void EventHandler(std::string_view eventId, const EventData& data);
    void OnHandPose(const PoseEvent& pose);
    Engine::Ref<Engine::Object> ControllerSource() const;
    Engine::Ref<Engine::TrackedHand> HandSource() const;
    void Begin();
    void FollowSource();
    void Hover(Engine::Ref<LaserPointerInteractable> candidate);

    bool pointerEnabled = true;
    Engine::Ref<Engine::Object> followTransform;
    Engine::Ref<Engine::TrackedHand> followHand;
    Engine::Ray ray;
    Engine::Ref<LaserPointerInteractable> currentInteractable;
    Engine::Ref<Engine::Object> laserSnapTransform;
};

}  // namespace Game
