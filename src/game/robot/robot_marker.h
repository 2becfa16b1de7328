#pragma once

#include "engine/scene/object.h"

namespace Robot {

/// A place in a level that is meant for the robot. Its meshes are editing aids, which a visitor
/// never sees.
class RobotMarker : public Engine::Component {
public:
    Engine::Ref<Engine::Object> mainMesh;
    Engine::Ref<Engine::Object> pointerMesh;

private:
    void Awake() override {
        if (mainMesh) mainMesh->SetActive(false);
        if (pointerMesh) pointerMesh->SetActive(false);
    }
};

}  // namespace Robot
