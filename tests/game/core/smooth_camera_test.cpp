/*
 * Moves a simulated head and measures how far the smooth camera trails it, to tell gliding from
 * jumping and to see which head it follows when rigs change.
 */
#include "game/core/smooth_camera.h"

#include "game/player/rig_test.h"

namespace Testing {
namespace {

using Game::SmoothCamera;

class SmoothCameras : public RigTest {
protected:
    float Behind() const {
        return glm::distance(follower.GetObject().Position(), player.HeadReference().Position());
    }

    SmoothCamera& follower = Spawn<SmoothCamera>();
};

TEST_F(SmoothCameras, JumpsToANewHeadAndNeverRolls) {
    // The head is rolled by 25 degrees, and the expected angles keep 10 and 30 but have 0 for the
    // roll.
    user.head = {{1, 1.6f, 2}, Euler(10, 30, 25)};
    Step();
    EXPECT_EQ(follower.followTransform, &player.HeadReference());
    EXPECT_LT(Behind(), 1e-4f);
    EXPECT_THAT(EulerAngles(follower.GetObject().Rotation()), Near({10, 30, 0}, 0.01f));
}

TEST_F(SmoothCameras, GlidesAfterAStepAndJumpsAfterATeleport) {
    user.head = {{0, 1.6f, 0}, NoRotation};
    Wait(0.5f);
    // A shift of 0.4 must glide and the 0.6 below must jump, so the limit between them lies in
    // that range.
    user.head.position.x += 0.4f;
    Wait(0.15f);
    EXPECT_GT(Behind(), 0.1f) << "a step is followed smoothly";
    Wait(1);
    EXPECT_LT(Behind(), 0.01f);

    user.head.position.x += 0.6f;
    Wait(0.15f);
    EXPECT_LT(Behind(), 1e-4f) << "a teleport is a jump";
}

TEST_F(SmoothCameras, TakesUpTheNextRigsHead) {
    Step();
    Destroy(player.GetObject());
    Step(2);
    EXPECT_FALSE(follower.followTransform);
    auto& next = *CreateObject("Player", BuildRig).GetComponent<Player>();
    Step();
    EXPECT_EQ(follower.followTransform, &next.HeadReference());
}

}  // namespace
}  // namespace Testing
