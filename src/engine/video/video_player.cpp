/*
 * Takes a clip from its address through loading to playing, around one play position that sound
 * and picture share. `Prepare` only begins the work; a later `Update` completes it, starts a
 * `Play` that was waiting and then reports. While playing, `Update` moves the position on, and
 * refreshing the texture fetches the picture for it. `Stop` resets the progress but keeps the clip
 * and the address.
 */
#include "engine/video/video_player.h"

#include "engine/assets/catalogue.h"
#include "engine/media/picture_reader.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace Engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> value) {
    Stop();
    clip = std::move(value);
    address.clear();
}

void VideoPlayer::SetAddress(std::string value) {
    // This clears the address too, so the new one has to be stored after it.
    SetClip(nullptr);
    address = std::move(value);
}

void VideoPlayer::Prepare() {
    if (preparing || (!clip && address.empty())) return;
    preparing = true;
    if (!clip) load = Use<Catalogue>().Load<VideoClip>(address);
}

void VideoPlayer::Play() {
    if (playing || !ActiveAndEnabled()) return;
    if (!prepared) {
        Prepare();
        // `preparing` stays false when there is neither a clip nor an address, and then no start
        // is remembered.
        playWhenPrepared = preparing;
        return;
    }
    if (time >= clip->Length()) time = 0;
    playing = true;
    StartSound();
}

void VideoPlayer::Stop() {
    StopSound();
    load.Release();
    pictures.reset();
    time = 0;
    preparing = prepared = playWhenPrepared = playing = false;
}

void VideoPlayer::SetTime(double seconds) {
    time = std::max(seconds, 0.0);
    if (playing) StartSound();
}

void VideoPlayer::RefreshTexture() {
    if (!prepared || !targetTexture) return;
    if (!pictures) pictures = std::make_unique<PictureReader>(clip->file);
    if (!pictures->MoveTo(time)) return;
    targetTexture->Resize({clip->file->picture.width, clip->file->picture.height});
    pictures->CopyTo(targetTexture->EditPixels());
}

void VideoPlayer::Update() {
    // Advancing comes first, so a video that starts below does not lose the current frame's time
    // from its beginning.
    if (playing) Advance();
    if (preparing && load.Done()) FinishPreparing();
}

void VideoPlayer::FinishPreparing() {
    preparing = false;
    // The loaded clip is kept, so preparing again after `Stop` needs no second load.
    if (!clip) clip = load.Result();
    if (!clip) {
        Log::Error("The video cannot be played: {}", load.Error());
        return Stop();
    }
    prepared = true;
    if (std::exchange(playWhenPrepared, false)) Play();
    prepareCompleted.Invoke();
}

void VideoPlayer::Advance() {
    time += Time::Delta();
    // A sound card keeps its own time, and the picture follows it.
    for (const auto& [track, route] : routes) {
        // Without a sounding source the frame time alone counts. With several, the highest track
        // number decides, as the map is in order.
        if (route.Sounding() && route.source->IsPlaying()) time = route.source->PlayTime();
    }
    if (time < clip->Length()) return;
    // The state is settled before the event, so a listener may call `Play`, which finds the time
    // at the end and rewinds to 0.
    playing = false;
    StopSound();
    loopPointReached.Invoke();
}

void VideoPlayer::StartSound() {
    for (auto& [track, route] : routes) {
        const bool exists = track >= 0 && track < clip->AudioTrackCount();
        if (!exists || !route.enabled || !route.source) continue;
        route.sound = std::make_shared<AudioClip>(clip->file, track);
        route.source->Stop();
        route.source->clip = route.sound;
        route.source->SetTime(time);
        route.source->Play();
    }
}

void VideoPlayer::StopSound() {
    for (auto& [track, route] : routes) {
        // A source that has been given another clip in the meantime is left to play it.
        if (route.Sounding()) {
            route.source->Stop();
            route.source->clip = nullptr;
        }
        route.sound = nullptr;
    }
}

}  // namespace Engine
