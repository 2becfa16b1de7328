#pragma once

#include <functional>

#include "engine/timeline/director.h"
#include "engine/timeline/object_tracks.h"
#include "support/world_test.h"
#include "viewer/animations/scene_animation.h"
#include "viewer/host/command_targets.h"

namespace Viewer::Testing {

/// Notes what an animation asks of the scene's flags.
class FakeFlags final : public FlagCommands {
public:
    void ActivateFlagById(const std::string& /*flagId*/, bool /*animated*/) override {}
    void DeactivateActiveFlag() override {}
    void SwitchFlagContentView(bool /*mobile*/) override {}
    void HideFlags() override { hidden = true; }
    void ShowFlags() override { hidden = false; }

    bool hidden = false;
};

/// Scene animations whose timelines carry one object, "Pose", along x at a metre a second, so
/// that its x shows the time that the director last applied.
class AnimationRig : public ::Testing::WorldTest {
protected:
    using Setup = std::function<void(SceneAnimation&, Engine::Timeline&)>;

    SceneAnimation& MakeAnimation(double duration, const Setup& setup = {}) {
        Engine::Object& object = Engine::CreateObject("Animation", [&](Engine::Object& built) {
            Engine::Object& pose = built.AddChild("Pose");
            auto timeline = std::make_shared<Engine::Timeline>();
            timeline->AddTrack<Engine::TransformTrack>(pose)
                .position.Key(0, {0, 0, 0})
                .Key(duration, {duration, 0, 0}, Engine::Approach::Linear);
            auto& animation = built.AddComponent<SceneAnimation>();
            if (setup) setup(animation, *timeline);
            built.AddComponent<Engine::Director>().timeline = std::move(timeline);
        });
        return *object.GetComponent<SceneAnimation>();
    }

    static float Shown(const SceneAnimation& animation) {
        return animation.GetObject().FindChild("Pose")->LocalPosition().x;
    }
};

}  // namespace Viewer::Testing
