/*
 * Checks how the scene's default view is chosen: the first target marked as the default wins, the
 * first target stands in when none is marked, and a scene without targets gives null.
 */
#include "viewer/camera/camera_target.h"

#include "support/world_test.h"

namespace Viewer {
namespace {

class CameraTargetTest : public Testing::WorldTest {
protected:
    CameraTarget& Target(bool sceneDefault) {
        auto& target = Spawn<CameraTarget>();
        target.sceneDefault = sceneDefault;
        return target;
    }
};

TEST_F(CameraTargetTest, NoTargetGivesNoDefault) {
    EXPECT_EQ(CameraTarget::FindSceneDefaultCameraTarget(), nullptr);
}

TEST_F(CameraTargetTest, FirstMarkedTargetIsTheDefault) {
    // Comes first but is unmarked, so its place alone must not win.
    Target(false);
    CameraTarget& first = Target(true);
    Target(true);
    EXPECT_EQ(CameraTarget::FindSceneDefaultCameraTarget(), &first);
}

TEST_F(CameraTargetTest, FirstTargetStandsInWhenNoneIsMarked) {
    CameraTarget& first = Target(false);
    Target(false);
    EXPECT_EQ(CameraTarget::FindSceneDefaultCameraTarget(), &first);
}

}  // namespace
}  // namespace Viewer
