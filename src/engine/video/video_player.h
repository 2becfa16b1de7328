#pragma once

#include <map>

#include "engine/assets/load_handle.h"
#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "engine/video/video_clip.h"

namespace Engine {

class PictureReader;

/// Plays a video into a texture. Pictures are decoded only for the frames that are drawn, so one
/// that plays in a headless run costs next to nothing. Switching it off stops it.
class VideoPlayer final : public Drawable {
public:
    /// Takes the video's size.
    std::shared_ptr<RenderTexture> targetTexture;

    Event<> prepareCompleted;
    /// The video has reached its end and stands on its last picture; `Play` starts it again.
    Event<> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    const std::shared_ptr<VideoClip>& Clip() const { return clip; }
    /// Both stop what plays. An address is a file's path in the content folder.
    void SetClip(std::shared_ptr<VideoClip> value);
    void SetAddress(std::string value);

    /// Loads the address, if one is set, and reports on a later frame. A failure is logged instead.
    void Prepare();
    /// Prepares first if need be.
    void Play();
    /// Rewinds, and abandons a preparation.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// The play position in seconds.
    double PlayTime() const { return time; }
    void SetTime(double seconds);

    /// A track is heard when it has a source and is not disabled. Set these before `Play`.
    void SetTargetAudioSource(int track, Ref<AudioSource> source) { routes[track].source = source; }
    void EnableAudioTrack(int track, bool enabled) { routes[track].enabled = enabled; }

    /// Brings the texture up to the play position. Drawing does this by itself.
    void RefreshTexture();

private:
    struct AudioRoute {
        Ref<AudioSource> source;
        bool enabled = true;
        std::shared_ptr<AudioClip> sound;  ///< What this player gave the source.

        bool Sounding() const { return source && sound && source->clip == sound; }
    };

    void Update() override;
    void OnDisable() override { Stop(); }
    void Draw(DrawList&) override { RefreshTexture(); }
    bool ObeysCullingMask() const override { return false; }

    void FinishPreparing();
    void Advance();
    void StartSound();
    void StopSound();

    std::shared_ptr<VideoClip> clip;
    std::string address;
    AssetHandle<VideoClip> load;
    std::unique_ptr<PictureReader> pictures;
    std::map<int, AudioRoute> routes;
    double time = 0;
    bool preparing = false;
    bool prepared = false;
    bool playWhenPrepared = false;
    bool playing = false;
};

}  // namespace Engine
