#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/recipe.h"
#include "engine/ui/canvas.h"
#include "viewer/flags/flag.h"
#include "viewer/host/command_targets.h"

namespace Viewer {

/// Makes a `Flag` from its template for each flag point of the loaded scenes, on its first frame,
/// under the first canvas on its object or below it. After every frame's updates it places them
/// over their points as its camera sees them, hides those behind the camera or the model, and
/// orders them so that lower flags cover higher ones and the active flag covers all.
class FlagsManager final : public FlagCommands {
public:
    /// Made under the canvas for each point; it carries a `Flag`, anchored at the bottom left.
    Engine::Template flagPrefab;
    Engine::Ref<Engine::Canvas> canvas;
    /// Until it is set, by `Init` or here, the flags are made but neither placed nor hidden.
    Engine::Ref<Engine::Camera> FlagsCamera;

    /// That of the loaded scenes, searched for on every call; null when there is none.
    static FlagsManager* Instance();

    /// Sets the camera. The host sets up the scene's data just before, after the flags were
    /// made on the scene's first frame, so the first call labels them again from that data, each
    /// in the view that it shows; a flag opened meanwhile closes.
    void Init(Engine::Camera* flagsCamera);
    /// The placement pass, at once.
    void UpdateFlags();

    bool FlagsVisible() const { return flagsVisible; }
    /// Stores the value and shows or hides every flag.
    void SetFlagsVisible(bool value);
    /// Ask every flag to hide, or to show again where its point is seen; `FlagsVisible` stays.
    void HideFlags() override { SetHideRequests(true); }
    void ShowFlags() override { SetHideRequests(false); }

    /// Flies the scene camera to the flag's view, if it has one, and makes it the active flag,
    /// closing the one that was active (reopening it, when that is the same flag).
    void ActivateFlag(Flag* flag, bool animateCamera);
    /// An id that no flag has changes nothing.
    void ActivateFlag(const std::string& flagId, bool animateCamera);
    void DeactivateActiveFlag() override;
    Flag* ActiveFlag() const { return activeFLag.Get(); }
    /// The first flag with that id in the present order; null before the flags are made.
    Flag* GetFLagById(const std::string& flagId) const;
    /// Closes the active flag, then shows every flag as a circle for `mobile`, else as a label.
    void SwitchFlagContentView(bool mobile) override;
    /// In drawing order reversed: the first is drawn last, on top. Null before the first frame.
    const std::optional<std::vector<Engine::Ref<Flag>>>& Flags() const { return flags; }

    void ActivateFlagById(const std::string& flagId, bool animated) override {
        ActivateFlag(flagId, animated);
    }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override { UpdateFlags(); }
    void SetHideRequests(bool hide) const;

    Engine::Ref<Engine::RectTransform> canvasRectTransform;
    std::optional<std::vector<Engine::Ref<Flag>>> flags;
    bool flagsVisible = true;
    Engine::Ref<Flag> activeFLag;
};

}  // namespace Viewer
