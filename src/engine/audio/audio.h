#pragma once

#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/scene/service.h"

namespace Engine {

/// Moves every playing sound on, once a frame. Until an output is opened nothing is heard and play
/// positions follow game time, so sounds still end and still have a loudness.
class Audio final : public Service {
public:
    float listenerVolume = 1;

    /// Opens one output, before anything plays. False, with a warning, when it cannot be had. The
    /// first call of either decides: later ones keep its output, so what plays goes on playing.
    bool OpenSoundCard();
    /// Mixes into memory in step with game time; see `FrameMix`.
    bool OpenLoopback();

    /// What the loopback output mixed in the last frame, left and right in turn.
    std::span<const float> FrameMix() const { return frameMix; }

    const std::shared_ptr<SoundDevice>& Device() const { return device; }

private:
    void Run(Phase phase) override;
    using Opener = std::shared_ptr<SoundDevice> (*)();
    bool Open(Opener opener);
    void MixFrame();

    std::shared_ptr<SoundDevice> device;
    bool sought = false;
    bool loopback = false;
    Pose listenerPose;
    double samplesOwed = 0;
    std::vector<float> frameMix;
};

}  // namespace Engine
