#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "support/visit.h"
#include "viewer/camera/camera_target.h"
#include "viewer/camera/scene_camera.h"
#include "viewer/flags/flag_point.h"
#include "viewer/flags/flags_manager.h"

namespace Testing {
namespace {

using ::testing::IsEmpty;

/// Metres from the camera to where the view of `flag` stands it.
float FromViewOf(const Viewer::Flag& flag) {
    return glm::distance(flag.GetFlagPoint()->GetCameraTarget()->CameraPosition()->Position(),
                         Viewer::SceneCamera::Instance()->QuarnCamera()->GetObject().Position());
}

// A click on a flag flies to its view, so every flag must be shown from there: one hidden by the
// collision that stands around its part would leave the visitor looking at nothing.
TEST(ViewerFlagViewsVisit, EveryFlagOfEveryExhibitIsShownFromItsOwnView) {
    Orvanta::Options options;
    options.viewer = "wind_turbine";
    Visit visit(options);
    visit.Play("until \"SceneLoaded wind_turbine\"");
    std::vector<std::string> labels = Engine::Use<Engine::Catalogue>().SceneLabels();
    std::erase(labels, "Main");
    ASSERT_GE(labels.size(), 2U);

    std::vector<std::string> hidden;
    int seen = 0;
    for (const std::string& label : labels) {
        visit.Play(fmt::format("host LoadScene {0}\nuntil \"SceneLoaded {0}\"\nwait 0.5", label));
        std::vector<std::string> ids;
        for (const auto& flag : *Viewer::FlagsManager::Instance()->Flags()) {
            ids.push_back(flag->GetFlagJson().id);
        }
        for (const std::string& id : ids) {
            visit.Play(fmt::format("host SelectFlag {}\nwait 2", id));
            const Viewer::Flag& flag = *Viewer::FlagsManager::Instance()->GetFLagById(id);
            ASSERT_LT(FromViewOf(flag), 0.5f) << label << " " << id << ": the flight ended short";
            if (!flag.Visible()) hidden.push_back(label + " " + id);
            ++seen;
        }
    }
    EXPECT_GE(seen, 20);
    EXPECT_THAT(hidden, IsEmpty());
}

}  // namespace
}  // namespace Testing
