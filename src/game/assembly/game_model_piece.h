#pragma once

#include <string>

#include "engine/math/pose.h"
#include "engine/scene/object.h"
#include "glidework/easing/easing_type.h"
#include "glidework/easing/float_easing.h"

namespace Engine {
class Grabbable;
class GrabInteractable;
class HandGrabInteractable;
class Interactable;
class Rigidbody;
struct PointableEvent;
}  // namespace Engine

namespace Game {

class GameModelPieceFollower;

/// One piece of an assembly model. Loose, it rests at its decomposed pose, where a hand or a
/// controller can take it; brought within `SnapDistance` of its home it snaps in and locks. While
/// it is held its graphics ride on a follower, which trails the piece smoothly.
///
/// When it is made it adds what it needs beside itself: a home marker and the follower (as
/// siblings named after it), and on its own object a rigid body and the grab components. A piece
/// that can be grabbed needs both graphics objects and a collider on or below its object.
class GameModelPiece final : public Engine::Component {
public:
    /// World units from home within which a held piece snaps in.
    static constexpr float SnapDistance = 0.2f;
    static constexpr float DecomposeFlightDuration = 1.5f;
    static constexpr float FlyBackDuration = 1.0f;

    bool alwaysComposed = false;  ///< Never leaves the model, and gets no table.
    Engine::Ref<Engine::Object> interactiveGraphics;  ///< Shown while loose.
    Engine::Ref<Engine::Object> staticGraphics;       ///< Shown while home.
    Engine::Vec3 composedLocalPosition{0};            ///< Under the piece's parent, when home.
    Engine::Quat composedLocalRotation = Engine::NoRotation;
    Engine::Vec3 decomposedWorldPosition{0};  ///< Where the loose piece rests.
    Engine::Quat decomposedWorldRotation = Engine::NoRotation;
    Engine::Vec3 gameTablePosition{0};  ///< The piece's table, in the world.
    Engine::Quat gameTableRotation = Engine::NoRotation;
    Engine::Vec3 gameTableScale{1};  ///< Its local scale.

    bool AlwaysComposed() const { return alwaysComposed; }
    /// What tables and log lines know the piece by: its object's name.
    const std::string& PieceId() const { return GetObject().Name(); }
    /// Home, or composed.
    bool Placed() const { return placed; }
    bool Selected() const { return selected; }
    Engine::Object* InteractiveGraphics() const { return interactiveGraphics.Get(); }
    Engine::Object* StaticGraphics() const { return staticGraphics.Get(); }
    Engine::Vec3 GameTablePosition() const { return gameTablePosition; }
    Engine::Quat GameTableRotation() const { return gameTableRotation; }
    Engine::Vec3 GameTableScale() const { return gameTableScale; }
    /// The home marker, which moves with the model.
    Engine::Object* Target() const { return target.Get(); }
    GameModelPieceFollower* PieceFollower() const { return pieceFollower.Get(); }

    /// Home: static graphics, no grabbing. It leaves the lock as it is.
    void SetAsComposed();
    /// Loose at its decomposed pose, unlocked and grabbable; home for an always composed piece.
    void SetAsDecomposed();

    /// Goes home now and flies out after `delay` seconds, with its table rising.
    void AnimateToDecomposed(float delay);
    /// Flies from where it is to its decomposed pose; it cannot be grabbed on the way.
    void AnimateToDecomposedPosition(float duration, Glidework::EasingType easingType);

    /// Locks the piece home, lets go of it and reports it to its model.
    void PlaceAtTarget();
    /// Makes every hand and controller that holds the piece let go.
    void ForceDrop();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitTarget();
    void InitGraphics() const;
    void InitRigidBody();
    void InitGrabbableComponents();
    void InitPieceFollower();

    void AnimateToDecomposedDelayed();
    void GrabbableOnWhenPointerEventRaised(const Engine::PointableEvent& pointerEvent);
    /// Takes the graphics back from the follower, if the piece was held.
    void LetGo();
    void SetGrabbable(bool enabled) const;
    void ShowInteractive(bool interactive) const;
    void UpdateAnimation();
    void UpdateTargetSnapping();

    Glidework::FloatEasing animationEasing;
    Engine::Vec3 animateFromWorldPosition{0};
    Engine::Quat animateFromWorldRotation = Engine::NoRotation;
    Engine::Ref<Engine::Object> target;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<GameModelPieceFollower> pieceFollower;
    Engine::Ref<Engine::Grabbable> grabbable;
    Engine::Ref<Engine::HandGrabInteractable> handGrabInteractable;
    Engine::Ref<Engine::GrabInteractable> grabInteractable;
    bool selected = false;
    bool placed = false;
    bool animateToDecomposedPositionLocked = false;
};

}  // namespace Game
