#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/events/event_bus.h"
#include "game/level/location_target.h"

namespace Game {

class SceneModelBulkLoader;
class TableMenu;

/// The gallery room's controller. It opens its tables' models when the room starts: the menus'
/// defaults on the first visit, the remembered ones on a return. When a scene load begins it
/// remembers where the player stood, so that a return puts the player back on that spot.
///
/// The static fields last the run and are never stored.
class GalleryRoom final : public StartLocationMemory {
public:
    /// True until a room starts while the application object exists.
    static inline bool FirstLoad = true;
    /// How many tables may show a model at once; 0 or less is no limit. It becomes 2 once the
    /// limited headset is seen, and stays so.
    static inline int MaxSimultaneousModels = 0;
    /// Each menu's model by its id; "" once the menu closed its model.
    static inline std::map<std::string, std::string> TableMenusActiveModelMapping;
    static inline std::string ClosestLocationTargetName;
    /// World space.
    static inline Engine::Vec3 LastPlayerPosition{0};

    /// Back to how a run begins; the application calls it when it starts, since one process may
    /// hold several runs one after another.
    static void ForgetVisits();

    std::vector<Engine::Ref<TableMenu>> tableMenus;  ///< In the order of the first visit.
    std::vector<Engine::Ref<LocationTarget>> locationTargets;

    /// The menus that show a model, oldest choice first; kept only while a limit applies.
    std::deque<Engine::Ref<TableMenu>>& OpenedTableMenus() { return openedTableMenus; }
    bool RobotSpeakLock() const { return robotSpeakLock; }
    bool LimitedHeadset() const { return limitedHeadset; }
    SceneModelBulkLoader* BulkLoader() const { return sceneModelBulkLoader.Get(); }

    /// The remembered spot of this room, or null.
    LocationTarget* GetStartupLocationTarget() override;
    void RemoveTableMenuFromOpenedTableMenus(const TableMenu& tableMenu);
    void OpenLabLevel() const;
    void UnlockRobotSpeakLock() { robotSpeakLock = false; }

    /// The two ways to open the models, run 0.1 s after the room starts.
    void OpenModels();
    void InitTableMenus();

private:
    /// The number by which the headset that can show only a few models is known.
    static constexpr int LimitedHeadsetType = 9;
    static constexpr int LimitedHeadsetModelLimit = 2;
    static constexpr float OpenModelsDelay = 0.1f;
    static constexpr float DelayBetweenModels = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void EventHandler(std::string_view eventId, const EventData& data);
    void RememberPlayerPlace() const;

    std::deque<Engine::Ref<TableMenu>> openedTableMenus;
    bool robotSpeakLock = true;
    bool limitedHeadset = false;
    Engine::Ref<SceneModelBulkLoader> sceneModelBulkLoader;
};

}  // namespace Game
