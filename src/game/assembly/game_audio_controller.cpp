/*
 * Looks up the audio source on its own object when it wakes, then answers each of the two notices
 * by playing the matching clip once through it.
 */
#include "game/assembly/game_audio_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Game {

void GameAudioController::Awake() { audioSource = GetObject().GetComponent<Engine::AudioSource>(); }

void GameAudioController::GameModelPiecePlaced(const GameModelPiece& /*piece*/) {
    PlayOnce(modelPiecePlacedClip);
}

void GameAudioController::GameModelAssembled(const GameModel& /*model*/) {
    PlayOnce(modelAssembledClip);
}

void GameAudioController::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) const {
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace Game
