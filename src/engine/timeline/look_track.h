#pragma once

#include <algorithm>

#include "engine/scene/ref.h"
#include "engine/timeline/curve.h"
#include "engine/timeline/track.h"

namespace Engine {

class Object;

/// Carries an object, such as a camera, along `eye` while it looks at `focus`, both in world
/// space. Where they meet it keeps its turn; while either curve has no keys it stays put.
class LookTrack final : public Track {
public:
    Ref<Object> target;
    Curve eye;
    Curve focus;

    explicit LookTrack(Ref<Object> target) : target(target) {}

    std::unique_ptr<Mixer> CreateMixer() const override;
    double Duration() const override { return std::max(eye.Duration(), focus.Duration()); }
};

}  // namespace Engine
