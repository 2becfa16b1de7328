/*
 * Checks playback by measuring how loud the result is. Clips are tones encoded to MP3 during the
 * test, loaded as assets and played by the one source that the fixture spawns. Output() reads the
 * level from that source, while Heard() reads left and right from the mixer, and the tests that
 * call Heard() open a loopback output first.
 */
#include "engine/audio/audio.h"

#include "engine/assets/catalogue.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/system/files.h"
#include "support/media_files.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Testing::Loudness;

class AudioTest : public Testing::WorldTest {
protected:
    // The amplitude is text because it may be an expression of the time t. Files are numbered from
    // 1 in each test, so the first clip is "1.mp3", a name that the test of bad files relies on.
    std::shared_ptr<AudioClip> Clip(const std::string& amplitude, float seconds) {
        const std::string name = std::to_string(++clipCount) + ".mp3";
        Testing::Encode(Testing::Tone(amplitude, seconds), content.Path() / name);
        return LoadAsset<AudioClip>(name);
    }

    /// Left and right, once the mixer has faded to any new gain.
    Vec2 Heard() {
        Step(4);
        // Left and right samples alternate, so both are measured with a stride of 2, the right one
        // starting at the second sample.
        const std::span<const float> mix = Use<Audio>().FrameMix();
        return {Loudness(mix, 2), Loudness(mix.subspan(1), 2)};
    }

    // Asks the source itself, so it also works in the run without an output.
    float Output() {
        std::array<float, 1024> samples;
        source.GetOutputData(samples);
        return Loudness(samples);
    }

    AudioSource& source = Spawn<AudioSource>();
    Object& ears = Spawn<AudioListener>().GetObject();
    int clipCount = 0;
};

class AudioClockTest : public AudioTest, public testing::WithParamInterface<bool> {};

TEST_P(AudioClockTest, AClipKeepsItsLengthAndItsPauses) {
    // With the parameter false the first half is already true and no output is opened; the clip
    // must keep the same time either way.
    ASSERT_TRUE(!GetParam() || Use<Audio>().OpenLoopback());
    // The tone is silent from second 1 to second 2.
    source.clip = Clip("0.5*not(between(t,1,2))", 3);
    EXPECT_NEAR(source.clip->Length(), 3, 0.005);

    source.Play();
    Wait(0.5f);
    // A sine of amplitude 0.5 has a root mean square of 0.5 / √2, about 0.354.
    EXPECT_NEAR(Output(), 0.35f, 0.03f);
    Wait(1);
    EXPECT_LT(Output(), 0.001f);
    EXPECT_NEAR(source.PlayTime(), 1.5, 0.03);
    // Now at 1.5 + 1.45 = 2.95 s, just before the end, where half the volume gives half of 0.35.
    // The next 0.1 s passes the clip's 3 s.
    Wait(1.45f);
    source.volume = 0.5f;
    EXPECT_NEAR(Output(), 0.17f, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Output(), 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnOutput, AudioClockTest, testing::Bool());

TEST_F(AudioTest, ASoundComesFromItsPlace) {
    ASSERT_TRUE(Use<Audio>().OpenLoopback());
    source.clip = Clip("0.5", 3);
    source.minDistance = 2;
    source.GetObject().SetPosition({0, 0, 2});
    source.Play();
    const Vec2 ahead = Heard();
    EXPECT_GT(ahead.x, 0.1f);
    EXPECT_NEAR(ahead.x, ahead.y, 0.01f);

    // Four times minDistance away, so the level drops to 2 / 8 = 0.25 of what it was at 2.
    source.GetObject().SetPosition({0, 0, 8});
    EXPECT_NEAR(Heard().x / ahead.x, 0.25f, 0.02f);

    ears.SetRotation(Yaw(90));  // The source is now on the left.
    const Vec2 turned = Heard();
    EXPECT_GT(turned.x, 4 * turned.y);

    // Without a place the right ear is back at the first level, although the source is still far
    // off and to the left.
    source.spatial = false;
    EXPECT_NEAR(Heard().y, ahead.y, 0.02f);
    AudioListener::SetVolume(0);
    EXPECT_LT(Heard().x, 1e-4f);
}

TEST_F(AudioTest, StreamingLeavesNoGapAndOutlivesAStall) {
    ASSERT_TRUE(Use<Audio>().OpenLoopback());
    source.clip = Clip("0.5", 5);
    source.Play();
    const float level = Heard().x;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_NEAR(Loudness(Use<Audio>().FrameMix(), 2), level, 0.1f * level) << frame;
    }
    world.Step(1.5);  // Longer than what is queued.
    EXPECT_NEAR(Heard().x, level, 0.1f * level);
}

TEST_F(AudioTest, OneShotsAddUpAndSwitchingOffSilences) {
    ASSERT_TRUE(Use<Audio>().OpenLoopback());
    const auto sound = Clip("0.2", 1);
    source.PlayOneShot(sound);
    const float single = Heard().x;
    // Stop has to end one-shots too; if the first went on, the level below would be three times
    // the single one instead of twice.
    source.Stop();
    source.PlayOneShot(sound);
    source.PlayOneShot(sound);
    EXPECT_NEAR(Heard().x, 2 * single, 0.01f);

    source.GetObject().SetActive(false);
    // A sound asked for while the object is off is dropped, not kept until it is on again.
    source.PlayOneShot(sound);
    source.GetObject().SetActive(true);
    EXPECT_LT(Heard().x, 1e-4f);
}

TEST_F(AudioTest, ABadFileFailsItsLoadByName) {
    ASSERT_TRUE(Clip("0.5", 3));
    const std::string whole = *ReadFile(content.Path() / "1.mp3");
    content.Write("empty.mp3", "");
    content.Write("cut.mp3", whole.substr(0, whole.size() / 2));
    content.Write("noise.mp3", std::string(5000, '\xff'));
    // The list names a clip that would load, so this shows that a file cannot stand in for another
    // one.
    content.Write("playlist.mp3", "ffconcat version 1.0\nfile 1.mp3\n");
    for (const char* name : {"missing.mp3", "empty.mp3", "cut.mp3", "noise.mp3", "playlist.mp3"}) {
        // Each pass expects exactly one problem, so those of the pass before have to go.
        log.problems.clear();
        EXPECT_FALSE(LoadAsset<AudioClip>(name)) << name;
        EXPECT_THAT(log.problems, testing::ElementsAre(testing::HasSubstr(name)));
        const auto inBackground = Use<Catalogue>().Load<AudioClip>(name);
        Step(2);
        EXPECT_THAT(inBackground.Error(), testing::HasSubstr(name));
    }

    source.clip = LoadAsset<AudioClip>("1.mp3");
    source.Play();
    Wait(0.5f);
    EXPECT_NEAR(Output(), 0.35f, 0.03f) << "a good clip plays on";
}

TEST_F(AudioTest, TheFirstOutputStaysOpen) {
    ASSERT_TRUE(Use<Audio>().OpenLoopback());
    source.clip = Clip("0.5", 3);
    source.Play();
    const float level = Heard().x;
    ASSERT_GT(level, 0.1f);
    // Without a sound card, the second output would have been none at all.
    EXPECT_TRUE(Use<Audio>().OpenSoundCard());
    EXPECT_TRUE(Use<Audio>().OpenLoopback());
    EXPECT_NEAR(Heard().x, level, 0.1f * level);
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
