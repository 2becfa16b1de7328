#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace Game {

/// Draws the laser pointer's beam, which fades toward its far end.
class LaserBeam final : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    /// Hides the beam and gives the line its width, points and colours.
    void Init();
    void RenderBeam(Engine::Vec3 start, Engine::Vec3 end);

    bool Active() const { return GetObject().ActiveSelf(); }
    void SetActive(bool value) { GetObject().SetActive(value); }

    /// Whether the number of points follows the beam's length.
    bool UseDynamicBarSegments() const { return useDynamicBarSegments; }
    void SetUseDynamicBarSegments(bool value);
    int BeamSegmentsPerMeter() const { return beamSegmentsPerMeter; }
    void SetBeamSegmentsPerMeter(int value) { beamSegmentsPerMeter = std::max(1, value); }
    int ConstantBaemSegmentsCount() const { return constantBeamSegmentsCount; }
    void SetConstantBaemSegmentsCount(int value);

private:
    void SetPointCount(int count);

    bool useDynamicBarSegments = false;
    int beamSegmentsPerMeter = 10;
    int constantBeamSegmentsCount = 50;
};

}  // namespace Game
