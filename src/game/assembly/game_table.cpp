/*
 * Slides a table between its stored place and a height under it, with one easing that each new
 * move restarts from the table's present position. Init records the place that later moves aim
 * for, so it has to come first. The frame update applies the easing and switches the table off
 * once a sink has ended.
 */
#include "game/assembly/game_table.h"

#include "engine/scene/object.h"

namespace Game {

using Glidework::EasingType;

void GameTable::Init(const std::string& id, Engine::Vec3 worldPosition, Engine::Quat worldRotation,
                     Engine::Vec3 localScale) {
    tableId = id;
    Engine::Object& object = GetObject();
    object.SetName("Game Table: [" + id + "]");
    object.SetPosition(worldPosition);
    object.SetRotation(worldRotation);
    object.SetLocalScale(localScale);
    position = worldPosition;
    rotation = worldRotation;
    scale = localScale;
    object.SetActive(true);
}

void GameTable::SetUnderGroundPosition(float yPosition) {
    GetObject().SetActive(true);
    // A move still running would overwrite this position at the next update.
    positionEasing.Stop();
    GetObject().SetPosition({position.x, yPosition, position.z});
}

void GameTable::AnimateToPosition() {
    animatingUnderGround = false;
    MoveTo(position);
}

void GameTable::AnimateUnderGround(float yPosition) {
    animatingUnderGround = true;
    MoveTo({position.x, yPosition, position.z});
}

void GameTable::MoveTo(Engine::Vec3 destination) {
    // A table that has sunk is switched off, and the easing advances only in Update, so the object
    // must be on first.
    GetObject().SetActive(true);
    positionEasing.Start(GetObject().Position(), destination, AnimateDuration, EasingType::OutCubic,
                         0);
}

void GameTable::Update() {
    if (!positionEasing.Running()) return;
    GetObject().SetPosition(positionEasing.Update());
    // Asked again because the update above may just have ended the easing; later frames return at
    // the top, so a sink switches off once.
    if (!positionEasing.Running() && animatingUnderGround) GetObject().SetActive(false);
}

}  // namespace Game
