#pragma once

#include "engine/scene/ref.h"
#include "engine/timeline/curve.h"
#include "engine/timeline/track.h"

namespace Engine {

class Object;

/// Moves an object within its parent. A curve without keys leaves its property alone.
class TransformTrack final : public Track {
public:
    Ref<Object> target;
    Curve position;
    Curve eulerAngles;  ///< Not wrapped: from 0 to 720 is two turns.
    Curve scale;

    explicit TransformTrack(Ref<Object> target) : target(target) {}

    std::unique_ptr<Mixer> CreateMixer() const override;
    double Duration() const override;
};

/// Keeps an object on during its clips and off between them.
class ActivationTrack final : public Track {
public:
    Ref<Object> target;

    explicit ActivationTrack(Ref<Object> target) : target(target) {}

    void AddClip(double start, double duration) { timings.push_back({start, duration}); }

    std::unique_ptr<Mixer> CreateMixer() const override;
};

}  // namespace Engine
