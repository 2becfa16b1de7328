/*
 * Checks how a manager turns flag configurations into labelled flags, and how the switcher decides
 * which manager's flags show. The tests about labels open the scene and then read the flags, names
 * and log lines that come of it. Data has to be written before the load, as the labels are filled
 * in then. Without the application no flags are built at all.
 */
#include "game/flags/flags_test.h"

namespace Testing {
namespace {

using FlagManagers = FlagsTest;

/// Runs its work once, in its first frame's update.
struct DuringUpdate final : Engine::Component {
    void Update() override {
        // Takes the work out of `run` before calling it, so later frames find it empty and the
        // call happens once.
        if (run) std::exchange(run, nullptr)();
    }
    std::function<void()> run;
};

TEST_F(FlagManagers, EveryActiveConfigurationGetsAFlagLabelledFromTheScenesData) {
    WriteData(Data);
    OpenReactor();
    ASSERT_TRUE(Manager().Flags());
    std::vector<std::string> names;
    for (const auto& flag : *Manager().Flags()) names.push_back(flag->GetObject().Name());
    // The name puts the label in brackets; a flag that finds no label in the data falls back to
    // its id in brackets, hence the double pair around pump.
    EXPECT_THAT(
        names, testing::ElementsAre("Flag3D: [Aktivní zóna]", "Flag3D: [Ven]", "Flag3D: [[pump]]"));
    EXPECT_TRUE(Manager().FlagsVisible());
    EXPECT_TRUE(FlagOf("exit").Visible());
    EXPECT_EQ(FlagOf("core").GetObject().Parent(), &Manager().GetObject());
    EXPECT_EQ(FlagOf("core").anchor->Position(), (Engine::Vec3{0, 1, 3}));
    EXPECT_TRUE(Logged("Failed to load robot audio")) << "its clip does not exist";
    EXPECT_THAT(Flags3DManager::Instances(), testing::ElementsAre(&Manager()));
}

TEST_F(FlagManagers, MissingOrUnreadableDataGivesOneLineAndBracketedLabels) {
    // The case without data has to come first, since a written file stays for the cases after it.
    // The second is valid JSON with an object where a list belongs, the third a bare null: each
    // logs its own line and ends in the same fallback.
    const struct {
        std::optional<std::string> data;
        std::string line;
    } cases[] = {
        {std::nullopt,
         "Flags3DManager.LoadSceneVRJson: Data for scene 'pwr_reactor' not found "
         "at: scenes/cs/pwr_reactor.json"},
        {R"({"flags": {"id": "core"}})",
         "Flags3DManager.LoadSceneVRJson: Error parsing data for scene 'pwr_reactor'. "},
        {"null", "Flags3DManager.LoadSceneData: Error loading data for scene 'pwr_reactor'."},
    };
    StartGallery();
    for (const auto& [data, line] : cases) {
        if (data) WriteData(*data);
        log.lines.clear();
        Loader().LoadScene("pwr_reactor");
        FinishLoad();
        EXPECT_TRUE(Logged(line)) << line;
        EXPECT_TRUE(Logged("Flags3DManager.InitFlags: SceneVRJson is null.")) << line;
        EXPECT_EQ(FlagOf("core").Config()->Label(), "[core]") << line;
        EXPECT_THAT(log.problems, testing::IsEmpty());
    }
}

TEST_F(FlagManagers, ASceneWithoutTheApplicationBuildsNoFlags) {
    Engine::Use<Engine::Catalogue>().OpenSceneNow("pwr_reactor");
    Step();
    EXPECT_FALSE(Manager().Flags());
}

TEST_F(FlagManagers, AClipThatArrivesAfterItsConfigurationIsGoneIsDropped) {
    WriteData(Data);
    OpenReactor();
    Flag3DConfig& core = *FlagOf("core").Config();
    const auto failures = [this] {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.starts_with("Failed to load robot audio");
        });
    };
    // Opening the scene may have logged failures already, so only the increase counts.
    const auto before = failures();
    core.InitLocalizedRobotAudio();
    Step(10);
    EXPECT_EQ(failures(), before + 1) << "a configuration that lives hears of its load";

    // Asked from a hook, so that the configuration has gone by the frame that the load ends in.
    Spawn<DuringUpdate>().run = [&core] {
        core.InitLocalizedRobotAudio();
        // Gone in the same update that asked for the clip, so the load ends with nobody to tell
        // and logs no failure.
        Engine::Destroy(core.GetObject());
    };
    Step(10);
    EXPECT_EQ(failures(), before + 1);
}

TEST_F(FlagManagers, TheSwitcherShowsOnlyTheNearestManagersFlagsTheEarlierOfEquals) {
    Engine::Use<Engine::Catalogue>().AddLightScene("two_halls", [](Object& root) {
        root.AddChild("AppScene").AddComponent<AppScene>();
        root.AddChild("Switcher").AddComponent<FLags3DManagersDistanceSwitcher>();
        // The halls stand 2 to each side of the player at 0, a tie that goes to the first. At 1.5
        // the distances are 3.5 and 0.5, so the second takes over.
        for (float x : {-2.0f, 2.0f}) {
            Object& hall = root.AddChild("Hall");
            hall.SetPosition({x, 0, 0});
            hall.AddComponent<Flags3DManager>();
        }
    });
    StartGallery();
    Loader().LoadScene("two_halls");
    FinishLoad();
    Player::Instance()->SetPlayerPosition({0, 0, 0}, false, 0);
    Wait(0.6f);
    const std::vector<Flags3DManager*> halls = Engine::FindAll<Flags3DManager>();
    ASSERT_EQ(Flags3DManager::Instances().size(), 2u);
    EXPECT_TRUE(halls[0]->FlagsVisible());
    EXPECT_FALSE(halls[1]->FlagsVisible());

    Player::Instance()->SetPlayerPosition({1.5f, 0, 0}, false, 0);
    Step(2);
    EXPECT_FALSE(halls[0]->FlagsVisible());
    EXPECT_TRUE(halls[1]->FlagsVisible());

    TheApp().ReleasePlayer();
    Step(2);
    Player::Instance();
    halls[0]->ShowFlags(false);
    Step(2);
    EXPECT_TRUE(halls[0]->FlagsVisible() && halls[1]->FlagsVisible()) << "no player, no change";
}

}  // namespace
}  // namespace Testing
