#pragma once

#include "engine/scene/object.h"

namespace Game {

class LocationTarget;

/// Base of a level that remembers where the player stood, as the gallery does.
class StartLocationMemory : public Engine::Component {
public:
    /// Null when it has nothing to go back to.
    virtual LocationTarget* GetStartupLocationTarget() = 0;
};

/// A spot where the player may be put: a level's start, or one of its named locations.
class LocationTarget final : public Engine::Component {
public:
    bool levelStartLocation = false;
    Engine::Ref<Engine::Object> mainMesh;     ///< Optional editing aid, hidden on creation.
    Engine::Ref<Engine::Object> pointerMesh;  ///< The same, for the direction.

    /// The remembered spot if the level has one, else the target of that name, else the last one
    /// flagged as a start; or null.
    static LocationTarget* GetLevelStartLocation(std::string_view startLocationName);

    const std::string& Name() const { return GetObject().Name(); }
    /// Whether the player is also turned, to the yaw of this object's local rotation.
    bool RotatePlayer() const { return rotatePlayer; }
    void SetRotatePlayer(bool value);

    void SetPlayerPosition() const;
    void TeleportPlayer() const { SetPlayerPosition(); }

private:
    void Awake() override;

    bool rotatePlayer = true;
};

}  // namespace Game
