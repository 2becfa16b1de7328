#pragma once

#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/model.h"
#include "game/assembly/game_controller.h"

namespace Scenes {

/// What the game's frame is made of, read on the room's worker.
struct WorkshopGameFiles {
    std::shared_ptr<const Engine::Model> mainTable;
    std::shared_ptr<const Engine::Model> pieceTable;
    std::shared_ptr<Engine::AudioClip> piecePlaced;
    std::shared_ptr<Engine::AudioClip> modelAssembled;

    /// Throws, naming the file, when one cannot be read.
    static WorkshopGameFiles Read(Engine::AssetStore& store);
};

/// Puts the assembly game's frame below `root`: its controller, the two sounds, the tables that
/// rise for a game, and the reveal of a finished machine, whose timelines sink the test stand's
/// `hood` into the floor and raise it again. `standSign` is switched off while a machine runs.
/// The room's models are the controller's to be given.
Game::GameController& AddWorkshopGame(Engine::Object& root, const WorkshopGameFiles& files,
                                      Engine::Object* hood, Engine::Object* standSign);

}  // namespace Scenes
