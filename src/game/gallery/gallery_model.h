#pragma once

#include "engine/scene/component.h"
#include "glidework/easing/float_easing.h"

namespace Game {

class Flags3DManager;
class GalleryTable;
class TableMenu;

/// The root of a model scene. It stands small until its table scales it in, and shows its flags
/// once it has grown, unless the room has a distance switcher, which then decides.
class GalleryModel final : public Engine::Component {
public:
    static constexpr float AnimateInDuration = 0.5f;
    static constexpr float AnimateOutDuration = 0.5f;

    /// The table that took the model; it keeps it until its scene is unloaded.
    GalleryTable* OwnerTable() const { return ownerTable.Get(); }
    void SetOwnerTable(GalleryTable* table);

    void Init(GalleryTable& table);
    /// The first menu in the loaded scenes that drives this model's table; null if none does.
    TableMenu* GetTableMenu() const;

    /// Grows from the small scale to full after a pause, which lets the old model go first.
    void AnimateIn();
    /// Shrinks at once, hiding its flags for good as it does, also from the distance switcher.
    void AnimateOut();

    Flags3DManager* FlagsManager() const { return flags3DManager.Get(); }

private:
    static constexpr float SmallScale = 0.1f;
    static constexpr float AnimateInDelay = 0.5f;
    /// A scale-in that ended above this has grown enough to show the flags.
    static constexpr float GrownScale = 0.9f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::Ref<GalleryTable> ownerTable;
    Engine::Ref<Flags3DManager> flags3DManager;
    Glidework::FloatEasing scaleEasing;
    Engine::Ref<GalleryTable> galleryTable;
};

}  // namespace Game
