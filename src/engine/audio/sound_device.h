#pragma once

#include <memory>
#include <span>

#include "engine/math/pose.h"

namespace Engine {

/// The OpenAL device that voices are mixed on. There is one at a time.
class SoundDevice {
public:
    static constexpr int LoopbackRate = 48000;

    /// The default sound card; null when there is none.
    static std::shared_ptr<SoundDevice> OpenSoundCard();
    /// A device that mixes into memory, and only when `Render` asks; null when OpenAL has none.
    static std::shared_ptr<SoundDevice> OpenLoopback();

    struct Handles;
    explicit SoundDevice(std::unique_ptr<Handles> handles);
    ~SoundDevice();

    /// False once the sound card has been unplugged.
    bool Connected() const;

    void SetListener(const Pose& pose, float volume);

    /// Loopback only: mixes the next samples, left and right in turn.
    void Render(std::span<float> stereo);

    /// OpenAL's space is right-handed.
    static Vec3 ToDeviceSpace(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

private:
    std::unique_ptr<Handles> handles;
};

}  // namespace Engine
