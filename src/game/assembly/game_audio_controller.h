#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class GameModel;
class GameModelPiece;

/// Plays the game's two sounds on the audio source beside it, each over whatever plays already.
/// A missing clip is silent.
class GameAudioController final : public Engine::Component {
public:
    std::shared_ptr<Engine::AudioClip> modelPiecePlacedClip;
    std::shared_ptr<Engine::AudioClip> modelAssembledClip;

    void GameModelPiecePlaced(const GameModelPiece& piece);
    void GameModelAssembled(const GameModel& model);

private:
    void Awake() override;

    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) const;

    Engine::Ref<Engine::AudioSource> audioSource;
};

}  // namespace Game
