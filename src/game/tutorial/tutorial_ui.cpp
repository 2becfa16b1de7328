/*
 * Plays a tutorial video in three steps: PlayTutorial asks the loader for the hands or the
 * controllers video, VideoLoadedHandler receives the clip, and Play starts it and fades the image
 * in. Without a loader or a clip, a text is shown instead. The end of the video is handed to the
 * parent SceneMenu as a click on its exit button.
 */
#include "game/tutorial/tutorial_ui.h"

#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "engine/xr/xr_input.h"
#include "game/core/app.h"
#include "game/core/video_loader.h"
#include "game/menus/scene_menu.h"

namespace Game {

using namespace Engine;

void TutorialUI::PlayTutorial() {
    // Comes before the load, because VideoLoadedHandler ignores a clip that arrives while the
    // object is off.
    GetObject().SetActive(true);
    ShowUnavailable(false);
    SetVideoAlpha(0);
    const XrInput& input = Use<XrInput>();
    // One tracked hand is enough for the hands video.
    const bool hands = input.Hand(HandSide::Left).tracked || input.Hand(HandSide::Right).tracked;
    VideoLoader* loader = VideoLoader::Instance();
    if (!loader) return ShowUnavailable(true);
    loader->LoadVideo(
        hands ? VideoLoader::VideoType::TutorialHands : VideoLoader::VideoType::TutorialControllers,
        Bind(*this, &TutorialUI::VideoLoadedHandler));
}

void TutorialUI::VideoLoadedHandler(std::shared_ptr<VideoClip> videoClip) {
    const std::string name = videoClip ? videoClip->name : "null";
    Log::Info("Video loaded handler called: {}", name);
    // The tutorial may have been closed during the load, and a late clip must not start then.
    if (!GetObject().ActiveSelf()) return;
    if (!videoClip) return ShowUnavailable(true);
    Log::Info("Playing tutorial video: {}", name);
    Play(std::move(videoClip));
}

void TutorialUI::Play(std::shared_ptr<VideoClip> videoClip) {
    SetVideoAlpha(0);
    videoAlphaEasing.Start(0, 1, FadeInTime, Glidework::EasingType::Linear, FadeInDelay);
    if (!videoPlayer) return;
    videoPlayer->SetClip(std::move(videoClip));
    videoPlayer->SetTime(0);
    videoPlayer->SetTargetAudioSource(0, audioSource);
    videoPlayer->EnableAudioTrack(0, true);
    videoPlayer->Play();
}

void TutorialUI::CloseTutorial() {
    // A fade left running would go on at the next opening and reveal the image before the new clip
    // has loaded.
    videoAlphaEasing.Stop();
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->SetClip(nullptr);
    }
    GetObject().SetActive(false);
}

void TutorialUI::SetVideoAlpha(float alpha) {
    if (videoImage) videoImage->SetColor(Colors::White.WithAlpha(alpha));
}

// The locale must be in lower case, since only the track's language is converted: a track marked
// EN matches en but not EN.
void TutorialUI::SetLocalizedAudioTrack(const VideoClip& videoClip, const std::string& locale) {
    if (!videoPlayer) return;
    for (int track = 0; track < videoClip.AudioTrackCount(); ++track) {
        const std::string language = ToLower(videoClip.AudioLanguage(track));
        Log::Info("Audio track {} language: {}", track, language);
        const bool chosen = language == locale;
        if (chosen) videoPlayer->SetTargetAudioSource(track, audioSource);
        // Tracks in other languages are switched off, so a locale that matches no track leaves
        // them all off.
        videoPlayer->EnableAudioTrack(track, chosen);
    }
}

void TutorialUI::Awake() {
    if (videoPlayer) videoPlayer->loopPointReached.Subscribe(this, &TutorialUI::VideoEnded);
}

void TutorialUI::Update() {
    if (!videoAlphaEasing.Running()) return;
    SetVideoAlpha(videoAlphaEasing.Update());
}

void TutorialUI::VideoEnded() {
    if (auto* menu = GetObject().GetComponentInParent<SceneMenu>())
        menu->ExitTutorialButtonClicked();
}

void TutorialUI::ShowUnavailable(bool shown) {
    if (unavailableText) unavailableText->GetObject().SetActive(shown);
}

}  // namespace Game
