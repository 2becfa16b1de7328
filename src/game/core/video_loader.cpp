/*
 * Fetches a tutorial clip by a label built from locale and input type, and answers through a
 * callback. A label found in the map is answered within the call; otherwise a routine waits for
 * the catalogue frame by frame. The pending callback sits in one member, which is enough because a
 * second request is refused while the routine runs.
 */
#include "game/core/video_loader.h"

#include "engine/assets/catalogue.h"
#include "engine/scene/find.h"
#include "engine/system/log.h"
#include "game/core/app.h"

namespace Game {

using namespace Engine;

VideoLoader* VideoLoader::Instance() { return FindCached<VideoLoader>(); }

std::string VideoLoader::LabelOf(const std::string& videoLocale, VideoType videoType) {
    return "video_" + videoLocale + "_tutorial_" +
           (videoType == VideoType::TutorialHands ? "hands" : "controllers");
}

void VideoLoader::LoadVideo(VideoType videoType, VideoLoadedCallback callback) {
    if (Loading()) return;
    const App* app = App::Instance();
    const std::string locale = app ? app->GetVideoTutorialLocale() : "en";
    Log::Info("Loading video for locale: {}", locale);
    std::string label = LabelOf(locale, videoType);

    // The map holds only loads that gave a clip, so a hit can be answered without checking the
    // handle.
    if (const auto cached = videos.find(label); cached != videos.end()) {
        Log::Info("Video [{}] already loaded", label);
        if (callback) callback(cached->second.Result());
        return;
    }
    activeCallback = std::move(callback);
    runningLoad = StartRoutine(LoadRoutine(std::move(label)));
}

Routine VideoLoader::LoadRoutine(std::string label) {
    const AssetHandle<VideoClip> handle = Use<Catalogue>().Load<VideoClip>(label);
    while (!handle.Done()) co_await NextFrame();

    if (handle.Succeeded()) {
        Log::Info("Video [{}] loaded", label);
    } else {
        Log::Error("Video [{}] loading failed", label);
        Log::Info("VideoLoader: {}", handle.Error());
    }
    // Taken first, so that a callback that throws leaves the loader idle all the same.
    const VideoLoadedCallback callback = std::exchange(activeCallback, nullptr);
    std::shared_ptr<VideoClip> clip = handle.Result();
    // The handle is kept, and later requests read the clip from it. A failed load is not entered,
    // so the next request for the label tries the catalogue again.
    if (clip) videos.emplace(label, handle);
    if (callback) callback(std::move(clip));
}

}  // namespace Game
