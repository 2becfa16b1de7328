#include "scenes/workshop/workshop_game.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/timeline/director.h"
#include "engine/timeline/object_tracks.h"
#include "game/assembly/game_audio_controller.h"
#include "game/assembly/game_environment.h"
#include "game/assembly/game_table.h"
#include "game/assembly/game_table_area.h"

namespace Scenes {
namespace {

using namespace Engine;

constexpr const char* MainTableAddress = "props/workshop_main_table.glb";
constexpr const char* PieceTableAddress = "props/workshop_piece_table.glb";
constexpr const char* PiecePlacedAddress = "sounds/workshop_piece_placed.mp3";
constexpr const char* ModelAssembledAddress = "sounds/workshop_model_assembled.mp3";

/// Seconds that the hood takes to sink for a finished machine, and to rise again over it.
constexpr double HoodSinks = 2.0, HoodRises = 1.5;
/// Far enough down that the hood's top is under the floor.
constexpr float HoodTravel = 2.3f;
/// The closing's first moment shows the hood up, since a reset of the game shows that moment;
/// straight after it the hood is down, where the reveal left it, and rises from there.
constexpr double ClosingStart = 0.001;

/// A table of the game: its look, with the origin in the middle of its top.
Recipe TableRecipe(std::shared_ptr<const Model> look, Game::GameTableType type) {
    return [look = std::move(look), type](Object& root) {
        root.AddComponent<Game::GameTable>().type = type;
        if (look) look->Place(root.AddChild("Look"));
    };
}

void AddTableArea(Object& root, const WorkshopGameFiles& files, Game::GameController& game) {
    Object& tables = root.AddChild("Game Tables");
    auto& area = tables.AddComponent<Game::GameTableArea>();
    area.mainTablePrefab =
        tables.AddChild("Main Table", TableRecipe(files.mainTable, Game::GameTableType::Model))
            .GetComponent<Game::GameTable>();
    area.pieceTablePrefab =
        tables.AddChild("Piece Table", TableRecipe(files.pieceTable, Game::GameTableType::Piece))
            .GetComponent<Game::GameTable>();
    game.gameTableArea = area;
}

void AddAudio(Object& root, const WorkshopGameFiles& files, Game::GameController& game) {
    Object& object = root.AddChild("Game Audio");
    object.AddComponent<AudioSource>().spatial = false;
    auto& audio = object.AddComponent<Game::GameAudioController>();
    audio.modelPiecePlacedClip = files.piecePlaced;
    audio.modelAssembledClip = files.modelAssembled;
    game.gameAudioController = audio;
}

Director& AddDirector(Object& parent, const std::string& name, std::shared_ptr<Timeline> timeline) {
    auto& director = parent.AddChild(name).AddComponent<Director>();
    director.timeline = std::move(timeline);
    return director;
}

void AddEnvironment(Object& root, Object* hood, Object* standSign, Game::GameController& game) {
    Object& object = root.AddChild("Game Environment");
    auto& environment = object.AddComponent<Game::GameEnvironment>();
    auto show = std::make_shared<Timeline>(), hide = std::make_shared<Timeline>();
    if (hood) {
        const Vec3 up = hood->LocalPosition(), down = up - Vec3{0, HoodTravel, 0};
        show->AddTrack<TransformTrack>(*hood).position.Key(0, up).Key(HoodSinks, down);
        hide->AddTrack<TransformTrack>(*hood)
            .position.Key(0, up, Approach::Linear)
            .Key(ClosingStart, down, Approach::Linear)
            .Key(HoodRises, up);
    }
    environment.showModelScenePlayableDirector = AddDirector(object, "Reveal", show);
    environment.hideModelScenePlayableDirector = AddDirector(object, "Closing", hide);
    if (standSign) environment.hideOnModelSceneShow.emplace_back(*standSign);
    game.gameEnvironment = environment;
}

}  // namespace

WorkshopGameFiles WorkshopGameFiles::Read(AssetStore& store) {
    return {.mainTable = store.Get<Model>(MainTableAddress),
            .pieceTable = store.Get<Model>(PieceTableAddress),
            .piecePlaced = store.Get<AudioClip>(PiecePlacedAddress),
            .modelAssembled = store.Get<AudioClip>(ModelAssembledAddress)};
}

Game::GameController& AddWorkshopGame(Object& root, const WorkshopGameFiles& files, Object* hood,
                                      Object* standSign) {
    auto& game = root.AddChild("Game Controller").AddComponent<Game::GameController>();
    AddAudio(root, files, game);
    AddEnvironment(root, hood, standSign, game);
    AddTableArea(root, files, game);
    return game;
}

}  // namespace Scenes
