#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/rect_transform.h"
#include "glidework/easing/float_easing.h"
#include "viewer/flags/flag_point.h"
#include "viewer/scene_json.h"

namespace Engine {
class Camera;
}

namespace Viewer {

class CircleFlag;
class IFlagContent;
class LabelFlag;

/// The widget on the screen canvas that labels one `FlagPoint`. It shows one of its two views,
/// the circle or the label, follows its point on the screen, and hides while the point is behind
/// the camera or behind the model. Its flags manager drives it each frame.
class Flag final : public Engine::Component {
public:
    /// The colliders that hide flags.
    static constexpr const char* RaycastLayer = "Collider Model";
    static constexpr float ShowInterval = 0.5f;  ///< Seconds of growing in.
    static constexpr float HideInterval = 0.2f;  ///< Seconds of fading out.

    Engine::Ref<CircleFlag> circleFlag;
    Engine::Ref<LabelFlag> labelFlag;

    /// Labels `point` from the scene's data, or as "[ID: " + id + "]" without an entry, and shows
    /// the circle view on a small screen or when the host disables desktop flags, else the label.
    void Init(FlagPoint& point);
    /// Circle view for `mobile`, else label view; the new view takes the old one's on/off state
    /// and is shown whole.
    void SwitchFlagContentView(bool mobile);
    /// Activates this flag through the scene's flags manager.
    void OnClick();
    void Activate();
    void Deactivate();
    /// Animated, it grows in over `ShowInterval`.
    void Show(bool animated);
    /// Animated, it fades out over `HideInterval`. The first hide of its life is always at once.
    void Hide(bool animated);
    /// Places it over its point in `container`, shows or hides it, and advances its animations.
    void UpdateFlag(const Engine::Camera& camera, const Engine::RectTransform& container);

    Engine::RectTransform& RectTransform() { return Engine::RectOf(*this); }
    /// This frame's sort key: its point's height on the screen, or the lowest float while active.
    float ZIndex() const { return zIndex; }
    bool HideRequest() const { return hideRequest; }
    void SetHideRequest(bool value) { hideRequest = value; }
    const FlagJson& GetFlagJson() const { return flagJson; }
    FlagPoint* GetFlagPoint() const { return flagPoint.Get(); }
    bool Visible() const { return visible; }
    bool Active() const { return active; }
    /// Whether it shows the circle view.
    bool MobileFlagContent() const { return mobileFlagContent; }
    /// The view that it shows; null until `Init`, or when the template lacks it.
    IFlagContent* FlagContent() const;

private:
    bool ShouldBeVisible(const Engine::Camera& camera, Engine::Vec3 viewportPoint);
    void AdvanceEasings();
    float FullHeight() const { return flagPoint ? flagPoint->length : 1; }
    void ShowWhole() const;

    Engine::Ref<FlagPoint> flagPoint;
    bool visible = false;
    float zIndex = 0;
    bool hideRequest = false;
    FlagJson flagJson;
    Glidework::FloatEasing showEasing;
    Glidework::FloatEasing hideEasing;
    bool contentChosen = false;
    bool mobileFlagContent = false;
    bool active = false;
    bool firstHideInvoked = false;
    std::vector<Engine::RaycastHit> hits;  ///< Kept, so that each frame's cast allocates nothing.
};

}  // namespace Viewer
