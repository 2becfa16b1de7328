/*
 * Reduces the frame's clip weights to one key in a single pass and hands it to the live manager,
 * if there is one.
 */
#include "viewer/subtitles/subtitles_mixer_behaviour.h"

#include "viewer/subtitles/subtitles_manager.h"

namespace Viewer {

void SubtitlesMixerBehaviour::ProcessFrame(const Engine::MixerFrame& frame) {
    const std::string* key = nullptr;
    float best = 0;
    for (std::size_t i = 0; i < frame.weights.size() && i < inputs.size(); ++i) {
        // Starting from 0 with a strict comparison, weights of 0.5 and 0.5 keep the first clip.
        if (frame.weights[i] <= best) continue;
        key = &inputs[i].localizationKey;
        best = frame.weights[i];
    }
    if (SubtitlesManager* manager = SubtitlesManager::Instance()) {
        manager->SetLocalizationKeyState(key ? *key : std::string());
    }
}

}  // namespace Viewer
