#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "glidework/easing/float_easing.h"

namespace Engine {
class AudioSource;
class Label;
class RawImage;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Game {

/// The scene menu's panel that plays the video tutorial for what the user holds: the hands video
/// while tracked hands are connected, else the controllers video. The picture fades in. A video
/// that cannot be had is said in words in its place. At the video's end the scene menu closes the
/// tutorial.
class TutorialUI final : public Engine::Component {
public:
    static constexpr float FadeInDelay = 0.1f;
    static constexpr float FadeInTime = 1.5f;

    /// Plays into the texture that `videoImage` shows.
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::RawImage> videoImage;
    /// Shown in place of the picture when the video is missing or damaged.
    Engine::Ref<Engine::Label> unavailableText;

    /// Shows the panel and asks the video loader for the video.
    void PlayTutorial();
    /// The loader's answer; one that comes after the panel was closed is dropped.
    void VideoLoadedHandler(std::shared_ptr<Engine::VideoClip> videoClip);
    /// Stops the video and hides the panel.
    void CloseTutorial();
    void SetVideoAlpha(float alpha);
    /// Routes the audio track whose language is `locale` to `audioSource`, and no other.
    void SetLocalizedAudioTrack(const Engine::VideoClip& videoClip, const std::string& locale);

private:
    void Awake() override;
    void Update() override;
    void Play(std::shared_ptr<Engine::VideoClip> videoClip);
    void VideoEnded();
    void ShowUnavailable(bool shown);

    Glidework::FloatEasing videoAlphaEasing;
};

}  // namespace Game
