#include <fstream>
#include <ranges>

#include "app/folders.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/system/time.h"
#include "game/player/fade_panel.h"
#include "game/robot/robot_character.h"
#include "game/robot/robot_signals.h"
#include "game/robot/robot_xr_interaction.h"
#include "support/media_files.h"
#include "support/visit.h"

namespace Testing {
namespace {

/// What is seen and heard of the robot in one frame.
struct Moment {
    double seconds = 0;
    bool speaking = false;
    float voice = 0;  ///< Loudness of what its source played, before distance and listener.
    float heard = 0;  ///< Loudness of the whole mix of the frame.
    int cell = -1;    ///< The atlas cell on its face.
    bool dark = false;
};

/// Notes a `Moment` every frame, and each clip that the robot finished.
class Witness final : public Engine::Component {
public:
    std::vector<Moment> moments;
    std::vector<std::shared_ptr<Engine::AudioClip>> completed;

private:
    void Awake() override {
        Robot::RobotSignals::Signal().Subscribe(
            this, [this](std::string_view id, const std::any& data) {
                if (id != Robot::RobotAudio::RobotAudioAudioCompleted) return;
                const auto* clip = std::any_cast<std::shared_ptr<Engine::AudioClip>>(&data);
                completed.push_back(clip ? *clip : nullptr);
            });
    }

    void LateUpdate() override {
        // The mix of a frame is made after this hook.
        if (!moments.empty())
            moments.back().heard = Loudness(Engine::Use<Engine::Audio>().FrameMix());
        Moment now{.seconds = Engine::Time::Now()};
        if (const Game::FadePanel* fade = Game::FadePanel::Instance())
            now.dark = fade->canvasGroup && fade->canvasGroup->alpha >= 1;
        if (const Robot::RobotCharacter* robot = Robot::RobotCharacter::Instance()) {
            Robot::RobotAudio& voice = *robot->RobotAudio();
            now.speaking = voice.IsSpeaking();
            auto& source = *voice.GetObject().GetComponent<Engine::AudioSource>();
            if (now.speaking) {
                source.GetOutputData(samples);
                now.voice = Loudness(samples);
            }
            now.cell = Cell(*robot->RobotFace());
        }
        moments.push_back(now);
    }

    static int Cell(const Robot::RobotFace& face) {
        const auto& shown = *face.displayRenderer->FirstMaterial();
        const Engine::Vec2 offset = shown.baseMapOffset / Robot::RobotFace::Tiling;
        return static_cast<int>(std::lround((7 - offset.y) * 8 + offset.x));
    }

    std::array<float, 1024> samples{};
};

std::string ReadJourney(const std::string& name) {
    std::ifstream file{std::filesystem::path(ORVANTA_JOURNEYS) / name};
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A visit in English that hears the mix and keeps a witness across scene loads.
class HeardVisit : public ::testing::Test {
protected:
    HeardVisit() : visit(English()) {
        EXPECT_TRUE(Engine::Use<Engine::Audio>().OpenLoopback());
        Engine::Object& object = Engine::CreateObject("Witness");
        Engine::KeepAcrossScenes(object);
        witness = &object.AddComponent<Witness>();
    }

    /// The seconds at which trace lines holding `text` came.
    std::vector<double> Times(std::string_view text) const {
        std::vector<double> times;
        for (const auto& line : visit.trace) {
            if (line.text.find(text) != std::string::npos) times.push_back(line.seconds);
        }
        return times;
    }

    /// The moments from `from` up to `to`, in seconds of the trace.
    std::vector<Moment> Between(double from, double to) const {
        std::vector<Moment> span;
        for (const Moment& moment : witness->moments) {
            if (moment.seconds > from + 1e-6 && moment.seconds < to - 1e-6) span.push_back(moment);
        }
        return span;
    }

    Visit visit;
    Witness* witness = nullptr;

private:
    static Orvanta::Options English() {
        Orvanta::Options options;
        options.locale = "en";
        return options;
    }
};

constexpr float SilenceThreshold = 0.005f;
constexpr int DefaultCell = 5;

bool IsSpeakingCell(int cell) { return cell >= 20 && cell <= 25; }

TEST_F(HeardVisit, TheRobotSaysAFlagsTextWithItsFaceAndStopsWhenTold) {
    visit.Play(ReadJourney("robot_speech.script"));
    const auto flags = Times("Flag3DActivatedEvent");
    const auto ends = Times("Global signal: RobotAudio.AudioCompleted");
    ASSERT_EQ(flags.size(), 3u);
    ASSERT_EQ(ends.size(), 3u) << "one completion for each thing said";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(ends[i], flags[i]);
        if (i < 2) {
            EXPECT_LT(ends[i], flags[i + 1]) << "before it speaks again";
        }
    }

    // Each time it said the English recording of the flag, which is speech and not silence.
    ASSERT_EQ(witness->completed.size(), 3u);
    for (const auto& clip : witness->completed) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, "pump_house");
        EXPECT_EQ(clip, witness->completed.front());
    }
    const float length = witness->completed.front()->Length();
    const auto recording = Engine::AudioClip::Decode(Orvanta::ContentFolder({}) /
                                                     "Assets/Game/Audio/en/pwr_npp/pump_house.mp3");
    EXPECT_EQ(length, recording->Length());
    EXPECT_NEAR(ends[0] - flags[0], length, 0.1) << "the whole of it";

    // While it spoke, the mouth moved with its loudness, and the mix carried it.
    const auto first = Between(flags[0], ends[0]);
    int loud = 0, quiet = 0, loudAndSpeaking = 0, quietAndDefault = 0;
    float heard = 0;
    for (std::size_t i = 15; i < first.size(); ++i) {
        // A fifth of a second of one kind, up to now, leaves the face time to follow.
        const auto since = std::span(first).subspan(i - 15, 16);
        const auto isLoud = [](const Moment& m) { return m.voice >= SilenceThreshold; };
        if (std::ranges::all_of(since, isLoud)) {
            ++loud;
            loudAndSpeaking += IsSpeakingCell(first[i].cell);
        } else if (std::ranges::none_of(since, isLoud)) {
            ++quiet;
            quietAndDefault += first[i].cell == DefaultCell;
        }
        heard = std::max(heard, first[i].heard);
    }
    EXPECT_GT(loud, 72 * length / 2) << "mostly loud";
    EXPECT_EQ(loudAndSpeaking, loud);
    EXPECT_EQ(quietAndDefault, quiet);
    EXPECT_GT(heard, 0.02f);
    EXPECT_EQ(Between(ends[0], ends[0] + 0.1).back().cell, DefaultCell);

    // The Stop pose cut the second short, showed the default face, and then a smile.
    EXPECT_LT(ends[1] - flags[1], length / 2);
    const auto stopped = Between(ends[1], ends[1] + 1.5);
    const auto& smiles = Robot::RobotXRInteraction::SmileIndices;
    const auto smiling = [&](const Moment& m) {
        return std::ranges::find(smiles, m.cell) != smiles.end();
    };
    EXPECT_EQ(Between(ends[1] - 0.01, ends[1] + 0.01).front().cell, DefaultCell);
    EXPECT_FALSE(smiling(Between(ends[1], ends[1] + 0.15).back()));
    EXPECT_TRUE(smiling(Between(ends[1], ends[1] + 0.3).back()));
    EXPECT_TRUE(smiling(Between(ends[1], ends[1] + 1.15).back()));
    EXPECT_EQ(stopped.back().cell, DefaultCell) << "a second later";
    EXPECT_TRUE(std::ranges::none_of(stopped, [](const Moment& m) { return m.speaking; }));

    // The table's choice silenced the third, and the mix fell quiet.
    EXPECT_LT(ends[2] - flags[2], length / 2);
    const auto after = Between(ends[2] + 0.05, ends[2] + 0.5);
    EXPECT_TRUE(std::ranges::all_of(after, [](const Moment& m) { return m.heard < 1e-4f; }));
}

// The robot still speaks when a flag leads into its plant: it is heard while the view darkens,
// and as the view goes dark, its voice fades out at once instead of going on through the load.
TEST_F(HeardVisit, NothingIsHeardWhileTheViewIsDarkDuringALoad) {
    Encode(Tone("0.5", 5), visit.folder.Path() / "tone.mp3");
    visit.Play(R"(until "SceneLoaded gallery_room"
input controllers
until "Scene [wind_turbine_small] loaded" 10
head -7.2 1.6 1.4 270 30
wait 1)");
    Robot::RobotCharacter::Voice()->Speak(
        Engine::AudioClip::Decode(visit.folder.Path() / "tone.mp3"));
    visit.Play(R"(aim right "Visit at full size"
press right trigger
until "WillLoadScene" 2
release right trigger
until "SceneLoaded pwr_npp" 10
wait 0.5)");
    const auto load = Between(Times("WillLoadScene").back(), Times("SceneLoaded pwr_npp").back());
    const auto darkening = std::ranges::find_if(load, [](const Moment& m) { return m.dark; });
    ASSERT_NE(darkening, load.begin());
    ASSERT_NE(darkening, load.end());
    const float before = std::prev(darkening)->heard;
    EXPECT_GT(before, 0.01f) << "it spoke while the view darkened";
    // The mix ramps a change of volume over a frame, rather than click.
    EXPECT_LT(darkening->heard, 0.75f * before) << "faded out in the frame the view went dark";
    for (auto later = std::next(darkening); later != load.end(); ++later) {
        EXPECT_TRUE(later->dark);
        EXPECT_LT(later->heard, 1e-4f) << later->seconds;
    }
}

}  // namespace
}  // namespace Testing
