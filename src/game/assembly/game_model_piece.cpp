/*
 * Carries one piece between its home in the model and its place on a table. `placed` and
 * `selected` hold its state, and a single easing drives every flight. Pointer events begin and end
 * a hold, during which the follower has control and `Update` watches the distance to the target
 * marker. Near enough, the piece snaps home and reports to its model; let go elsewhere, it flies
 * back to its table. `SetAsComposed` and `SetAsDecomposed` clear any flight, delay or hold, so
 * either may be called in any state.
 */
#include "game/assembly/game_model_piece.h"

#include <utility>

#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/grabbable.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "game/assembly/game_model.h"
#include "game/assembly/game_model_piece_follower.h"
#include "game/assembly/game_table_area.h"

namespace Game {

using namespace Engine;
using Glidework::EasingType;

namespace {

/// Where the piece's companions go: beside it, under its parent or at the top of its scene.
Object& ParentOf(const Object& piece) {
    Object* parent = piece.Parent();
    return parent ? *parent : piece.GetScene().Root();
}

}  // namespace

// The order matters: the interactables need the body, `SetAsComposed` switches the grab components
// off, and the follower copies the pose that the piece then has at home.
void GameModelPiece::Awake() {
    ShowInteractive(true);
    InitTarget();
    InitGraphics();
    InitRigidBody();
    InitGrabbableComponents();
    SetAsComposed();
    InitPieceFollower();
}

void GameModelPiece::InitTarget() {
    // A sibling of the piece rather than its child, so it stays at home when the piece is carried
    // off, yet still moves with the model.
    Object& marker = ParentOf(GetObject()).AddChild(GetObject().Name() + "_Target");
    marker.SetLocalPosition(composedLocalPosition);
    marker.SetLocalRotation(composedLocalRotation);
    target = marker;
}

void GameModelPiece::InitGraphics() const { ShowInteractive(true); }

void GameModelPiece::InitRigidBody() {
    // Bodies here are kinematic and know no gravity, mass or damping, so there is nothing to set.
    rigidbody = GetObject().GetOrAddComponent<Rigidbody>();
}

void GameModelPiece::InitGrabbableComponents() {
    Object& object = GetObject();
    grabbable = object.GetOrAddComponent<Grabbable>();
    grabInteractable = object.GetOrAddComponent<GrabInteractable>();
    handGrabInteractable = object.GetOrAddComponent<HandGrabInteractable>();
    // Controllers and bare hands share one body and one grabbable, so a single subscription serves
    // both.
    for (BodyInteractable* interactable :
         {static_cast<BodyInteractable*>(grabInteractable.Get()),
          static_cast<BodyInteractable*>(handGrabInteractable.Get())}) {
        interactable->rigidbody = rigidbody;
        interactable->pointableElement = grabbable;
    }
}

void GameModelPiece::InitPieceFollower() {
    Object& follower = ParentOf(GetObject()).AddChild(GetObject().Name() + "_Follower");
    follower.SetWorldPose(GetObject().WorldPose());
    pieceFollower = follower.AddComponent<GameModelPieceFollower>();
    pieceFollower->Init(*this);
}

void GameModelPiece::OnEnable() {
    if (grabbable) {
        grabbable->whenPointerEventRaised.Subscribe(
            this, &GameModelPiece::GrabbableOnWhenPointerEventRaised);
    }
}

void GameModelPiece::OnDisable() {
    // Switched off in a hand, it is let go while it still hears of it, and flies back when on
    // again.
    ForceDrop();
    if (grabbable) {
        grabbable->whenPointerEventRaised.Unsubscribe(
            this, &GameModelPiece::GrabbableOnWhenPointerEventRaised);
    }
    // Does nothing if the drop's event has already ended the hold. Otherwise it ends it here, now
    // that events are no longer heard.
    LetGo();
}

void GameModelPiece::OnDestroy() {
    // Its companions stand beside it, so they would outlive it.
    if (target) Destroy(*target);
    if (pieceFollower) Destroy(pieceFollower->GetObject());
}

void GameModelPiece::SetAsComposed() {
    // A booked departure or a running flight would otherwise pull the piece away from home again.
    CancelCall(&GameModelPiece::AnimateToDecomposedDelayed);
    animationEasing.Stop();
    // Comes before the grab components are disabled: with `selected` cleared, a cancel event
    // raised by that is ignored and starts no flight back.
    LetGo();
    ShowInteractive(false);
    placed = true;
    SetGrabbable(false);
    GetObject().SetLocalPosition(composedLocalPosition);
    GetObject().SetLocalRotation(composedLocalRotation);
}

void GameModelPiece::SetAsDecomposed() {
    if (alwaysComposed) return SetAsComposed();
    CancelCall(&GameModelPiece::AnimateToDecomposedDelayed);
    animationEasing.Stop();
    LetGo();
    ShowInteractive(true);
    placed = false;
    // Lifts the lock that `PlaceAtTarget` set, so that letting go sends the piece back to its
    // table again.
    animateToDecomposedPositionLocked = false;
    SetGrabbable(true);
    // The table place is in world space and home is in the parent's, so only home moves with the
    // model.
    GetObject().SetPosition(decomposedWorldPosition);
    GetObject().SetRotation(decomposedWorldRotation);
}

void GameModelPiece::AnimateToDecomposed(float delay) {
    if (alwaysComposed) return;
    // Keeps the piece home until its turn, and cancels an earlier booking so that only one is
    // pending.
    SetAsComposed();
    CallLater(&GameModelPiece::AnimateToDecomposedDelayed, delay);
}

void GameModelPiece::AnimateToDecomposedDelayed() {
    // Sets the piece loose, which also moves it to its table. It is put back home below within the
    // same call, so the flight starts from there.
    SetAsDecomposed();
    if (auto* area = Find<GameTableArea>()) area->ShowGameTableForModelPiece(*this);
    GetObject().SetLocalPosition(composedLocalPosition);
    GetObject().SetLocalRotation(composedLocalRotation);
    AnimateToDecomposedPosition(DecomposeFlightDuration, EasingType::InOutCubic);
}

void GameModelPiece::AnimateToDecomposedPosition(float duration, EasingType easingType) {
    // The piece can't be caught in flight; `UpdateAnimation` makes it grabbable again on arrival.
    SetGrabbable(false);
    animateFromWorldPosition = GetObject().Position();
    animateFromWorldRotation = GetObject().Rotation();
    animationEasing.Start(0, 1, duration, easingType, 0);
}

void GameModelPiece::GrabbableOnWhenPointerEventRaised(const PointableEvent& pointerEvent) {
    switch (pointerEvent.type) {
    case PointableEventType::Select:
        // A second hand that takes the piece over finds it held already.
        if (std::exchange(selected, true)) return;
        if (pieceFollower) pieceFollower->TakeControl();
        break;
    case PointableEventType::Unselect:
    case PointableEventType::Cancel:
        // The first hand lets go after the second has taken hold, and the piece stays held.
        if (!selected || (grabbable && grabbable->Held())) return;
        LetGo();
        // Locked while the piece is snapping home, when the forced drop must not send it back to
        // the table.
        if (!animateToDecomposedPositionLocked) {
            AnimateToDecomposedPosition(FlyBackDuration, EasingType::OutCubic);
        }
        break;
    default: break;
    }
}

void GameModelPiece::LetGo() {
    // The exchange lets several callers end the same hold, with control released only once.
    if (!std::exchange(selected, false)) return;
    if (pieceFollower) pieceFollower->ReleaseControl();
}

void GameModelPiece::PlaceAtTarget() {
    // The lock must come before the drop, whose event would otherwise start a flight back. The
    // model is told last, because it checks `placed`, which `SetAsComposed` sets.
    animateToDecomposedPositionLocked = true;
    ForceDrop();
    SetAsComposed();
    if (GameModel* model = GetObject().GetComponentInParent<GameModel>()) {
        model->GameModelPiecePlaced(*this);
    }
}

void GameModelPiece::ForceDrop() {
    if (handGrabInteractable) handGrabInteractable->ForceRelease();
    if (grabInteractable) grabInteractable->ForceRelease();
}

void GameModelPiece::Update() {
    UpdateAnimation();
    UpdateTargetSnapping();
}

void GameModelPiece::UpdateAnimation() {
    if (!animationEasing.Running()) return;
    const float progress = std::clamp(animationEasing.Update(), 0.0f, 1.0f);
    // Both ends are fixed points in the world: flying from x = 0 to x = 4, a progress of 0.25
    // gives x = 1. The clamp above keeps the piece from passing its table place.
    GetObject().SetPosition(Lerp(animateFromWorldPosition, decomposedWorldPosition, progress));
    GetObject().SetRotation(Slerp(animateFromWorldRotation, decomposedWorldRotation, progress));
    // The step above may have been the last, and then the flight is over in this same frame.
    if (!animationEasing.Running()) SetGrabbable(true);
}

void GameModelPiece::UpdateTargetSnapping() {
    if (!selected || !target) return;
    // Only the position counts; a piece held at the wrong angle still snaps, and takes its home
    // rotation then.
    if (glm::distance(GetObject().Position(), target->Position()) < SnapDistance) {
        PlaceAtTarget();
    }
}

void GameModelPiece::SetGrabbable(bool enabled) const {
    if (grabbable) grabbable->SetEnabled(enabled);
    if (grabInteractable) grabInteractable->SetEnabled(enabled);
    if (handGrabInteractable) handGrabInteractable->SetEnabled(enabled);
}

void GameModelPiece::ShowInteractive(bool interactive) const {
    // The two looks are exclusive: the interactive one for a loose piece, the static one for a
    // piece at home.
    if (interactiveGraphics) interactiveGraphics->SetActive(interactive);
    if (staticGraphics) staticGraphics->SetActive(!interactive);
}

}  // namespace Game
