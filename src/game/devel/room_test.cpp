/*
 * Starts an additive load as a routine and looks at its handle once a frame until it is done; only
 * a failure is then logged.
 */
#include "game/devel/room_test.h"

#include "engine/assets/catalogue.h"
#include "engine/system/log.h"

namespace Game {

void RoomTest::LoadScene() { StartRoutine(LoadAsync()); }

Engine::Routine RoomTest::LoadAsync() {
    loading = Engine::Use<Engine::Catalogue>().LoadScene(SceneLabel, Engine::SceneMode::Additive,
                                                         ScenePriority);
    while (!loading.Done()) co_await Engine::NextFrame();
    if (!loading.Succeeded()) {
        Engine::Log::Warning("RoomTest: the scene '{}' did not load: {}", SceneLabel,
                             loading.Error());
    }
}

}  // namespace Game
