/*
 * Plays the robot's clips and moves its face with their loudness. `Speak` starts a clip and sets
 * `checkForIsPlaying`; `Update` then polls the source, animating while it plays and calling
 * `HandleEnd` once it falls silent. `StopSpeaking` goes to `HandleEnd` directly, so both endings
 * reset the face and raise the same signal.
 */
#include "game/robot/robot_audio.h"

#include <numeric>

#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"
#include "game/core/app.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_signals.h"

namespace Robot {

using namespace Engine;

namespace {

constexpr double FaceSwitchInterval = 0.1;

RobotFace* LiveFace() {
    const RobotCharacter* robot = RobotCharacter::Instance();
    return robot ? robot->RobotFace() : nullptr;
}

}  // namespace

void RobotAudio::Speak(std::shared_ptr<AudioClip> audioClip) {
    // Set before the source is looked up, so that a robot without one still reports completion
    // from `Update`.
    checkForIsPlaying = true;
    AudioSource* source = Source();
    if (!source) return;
    source->Stop();
    source->clip = std::move(audioClip);
    source->Play();
}

void RobotAudio::StopSpeaking() {
    if (!IsSpeaking()) return;
    audioSource->Stop();
    HandleEnd();
}

void RobotAudio::SetVolume(float volume) {
    if (AudioSource* source = Source()) source->volume = volume;
}

void RobotAudio::Awake() {
    if (!Source()) {
        Log::Warning("RobotAudio on '{}' has no AudioSource on its object, so the robot is mute",
                     GetObject().Path());
    } else if (Game::App* app = Game::App::Instance()) {
        SetVolume(app->GetRobotVolume());
    }
}

void RobotAudio::Update() {
    if (checkForIsPlaying && !IsSpeaking()) HandleEnd();
    // Asked again because a listener to the signal from `HandleEnd` may just have started another
    // clip.
    if (!IsSpeaking()) return;
    MeasureLoudness();
    SwitchFace();
}

AudioSource* RobotAudio::Source() {
    if (!audioSource) audioSource = GetObject().GetComponent<AudioSource>();
    return audioSource.Get();
}

void RobotAudio::HandleEnd() {
    checkForIsPlaying = false;
    AudioSource* source = Source();
    const std::shared_ptr<AudioClip> clip = source ? std::exchange(source->clip, nullptr) : nullptr;
    animationShouldSpeak = animationCurrentlySpeaking = false;
    if (RobotFace* face = LiveFace()) face->SetDetaultFace();
    // Sent last, with the clip detached and the flag cleared, so a listener may call `Speak` at
    // once without its new state being wiped.
    RobotSignals::InvokeSignal(RobotAudioAudioCompleted, clip);
}

void RobotAudio::MeasureLoudness() {
    audioSource->GetOutputData(audioSamples);
    // The sum of squares. With 1024 samples and a threshold of 0.005, speech starts at a sum of
    // 0.0256.
    const float energy =
        std::inner_product(audioSamples.begin(), audioSamples.end(), audioSamples.begin(), 0.0f);
    animationShouldSpeak = std::sqrt(energy / SampleCount) >= silenceThreshold;
}

void RobotAudio::SwitchFace() {
    if (Time::Real() - lastSwitchTime < FaceSwitchInterval) return;
    lastSwitchTime = Time::Real();
    // Acting only on a change keeps the looping animation from restarting every 0.1 seconds.
    if (animationShouldSpeak == animationCurrentlySpeaking) return;
    animationCurrentlySpeaking = animationShouldSpeak;

    RobotFace* face = LiveFace();
    if (!face) return;
    if (animationCurrentlySpeaking) {
        face->PlayFaceAnimation(RobotFace::SpeakingFaceAnimation, true);
    } else {
        face->SetFaceGrimace(FaceGrimace::Default);
    }
}

}  // namespace Robot
