/*
 * Loads the robot's clip for the application's locale. The request returns at once and
 * `robotAudio` is set only when the completion callback finds a clip; the handle is kept until the
 * next load or `OnDestroy`.
 */
#include "game/flags/flag3d_config.h"

#include "engine/assets/catalogue.h"
#include "engine/system/log.h"
#include "game/core/app.h"
#include "game/flags/robot_audio_address.h"

namespace Game {

using namespace Engine;

void Flag3DConfig::LoadLocalizedRobotAudioFromVaultra() {
    if (robotAudioId.empty()) return;
    const App* app = App::Instance();
    const std::optional<std::string> address =
        RobotAudioAddress(app ? app->Locale() : std::string(), robotAudioId);
    if (!address) return;
    // Lets go of the earlier request, so that a repeated call replaces it.
    robotAudioHandle.Release();
    robotAudioHandle = Use<Catalogue>().Load<AudioClip>(*address);
    // Bound weakly: a clip that arrives after this configuration is gone calls nothing.
    robotAudioHandle.OnCompleted(Bind(*this, &Flag3DConfig::RobotAudioHandleCompleted));
}

void Flag3DConfig::RobotAudioHandleCompleted(const AssetHandle<AudioClip>& handle) {
    // On failure `robotAudio` keeps the value it had.
    if (!handle.Succeeded() || !handle.Result()) {
        Log::Info("Failed to load robot audio: {}", handle.Error());
        return;
    }
    Log::Info("Localized robot audio loaded: {}", handle.Result()->name);
    robotAudio = handle.Result();
}

void Flag3DConfig::OnDestroy() {
    robotAudio = nullptr;
    if (robotAudioHandle.Valid()) robotAudioHandle.Release();
}

}  // namespace Game
