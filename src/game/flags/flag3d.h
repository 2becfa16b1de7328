#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Game {

class Flag3DConfig;
class Flag3DLabel;
class Flag3DLine;

/// A label that floats at a pivot, joined by a line to the point it names (the anchor). It shows
/// only from within its configuration's view cone. Selected, it acts by its kind: a scene flag
/// loads its scene, a model flag switches its table's model, an information flag has the robot
/// speak its clip.
class Flag3D final : public Engine::Component {
public:
    /// Raised with a `Ref<Flag3D>` when a model or information flag acts.
    static constexpr std::string_view Flag3DActivatedEvent = "Flag3DActivatedEvent";
    static inline float ShowAnimationDuration = 0.5f;
    /// Also the line's delay before it switches off.
    static inline float HideAnimationDuration = 0.5f;

    Engine::Ref<Engine::Object> anchor;
    Engine::Ref<Engine::Object> pivot;  ///< Its forward direction is the way the flag faces.
    Engine::Ref<Flag3DLine> flag3DLine;
    Engine::Ref<Flag3DLabel> flag3DLabel;

    /// Places the flag at the configuration and labels it; the flag starts hidden.
    void Init(Flag3DConfig& flag3DConfig);
    Flag3DConfig* Config() const { return config.Get(); }

    void Show(bool animated);
    void Hide(bool animated);
    bool Visible() const { return visible; }
    void SetVisible(bool value) { value ? Show(true) : Hide(true); }
    /// Whether the view cone lets the label show.
    bool InternalVisible() const { return internalVisible; }

    /// For the toolkit's hover and select events on the label; the dwell timer selects too.
    void OnHover();
    void OnUnhover();
    void OnSelect();
    void OnUnselect();

private:
    /// Degrees either side of the cone's edge in which the label keeps its state.
    static constexpr float ConeHysteresis = 5;
    static constexpr float FullCircle = 360;

    void Update() override;

    void ApplyViewCone(bool animated);
    void InternalShow(bool animated);
    void InternalHide(bool animated);
    void Activate();

    bool visible = true;
    bool internalVisible = true;
    Engine::Ref<Flag3DConfig> config;
};

}  // namespace Game
