/*
 * Opens an OpenAL device with a context, either on the sound card or in memory, and makes that
 * context current. The al calls here and in the voices name no device and act on the current
 * context, so a device must be started before they are used. Handles owns both and frees them,
 * also when starting fails halfway.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        // Another device's context may be current by now, and must stay so.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        // OpenAL wants the context gone before its device is closed.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

namespace {

std::shared_ptr<SoundDevice> Start(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto handles = std::make_unique<SoundDevice::Handles>();
    handles->device = device;
    handles->context = alcCreateContext(device, attributes);
    // On failure handles goes out of scope here, which closes the device again.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::make_shared<SoundDevice>(std::move(handles));
}

}  // namespace

std::shared_ptr<SoundDevice> SoundDevice::OpenSoundCard() {
    return Start(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, LoopbackRate,
        0};
    // clang-format on
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

SoundDevice::~SoundDevice() = default;

bool SoundDevice::Connected() const {
    // Preset, so that a device that cannot answer the query counts as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(handles->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

void SoundDevice::SetListener(const Pose& pose, float volume) {
    const Vec3 position = ToDeviceSpace(pose.position);
    const Vec3 forward = ToDeviceSpace(pose.Forward());
    const Vec3 up = ToDeviceSpace(pose.Up());
    // OpenAL reads six numbers: the forward direction, then up.
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, volume);
}

void SoundDevice::Render(std::span<float> stereo) {
    // OpenAL counts a left and right pair as one sample, so 1600 floats are 800.
    alcRenderSamplesSOFT(handles->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace Engine
