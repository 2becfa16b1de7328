#pragma once

#include "engine/scene/component.h"

namespace Game {

class GalleryRoom;

/// Holds the robot's gallery tour back until the room is quiet: the models that the room opens
/// when it starts are in place, the first-visit video tutorial is neither due nor showing, and no
/// menu is open. It then switches the tour's object on, whose first frame starts its wait, and is
/// done.
class GalleryTutorialGate final : public Engine::Component {
public:
    Engine::Ref<Engine::Object> tutorial;  ///< Off until the gate opens.
    Engine::Ref<GalleryRoom> room;

private:
    void Update() override;

    bool RoomLoading() const;
};

}  // namespace Game
