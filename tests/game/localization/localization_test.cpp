/*
 * Checks that the application loads the text table of its locale from the content folder, at start
 * and at each change of locale, and that texts reach labels. Each test writes its tables to disk
 * before `OpenMain`, since the application reads them while starting. Lookups then go through the
 * application, and a failed load shows as a bracketed key and a logged line.
 */
#include "engine/system/files.h"
#include "engine/ui/label.h"
#include "game/core/core_test.h"
#include "game/localization/localized_text.h"

namespace Testing {
namespace {

class Texts : public CoreTest {
protected:
    void WriteTable(const std::string& folder, const std::string& text) const {
        const auto path = content.Path() / "resources/localization" / folder;
        std::filesystem::create_directories(path);
        Engine::ReplaceFile(path / "localization.txt", text);
    }
};

TEST_F(Texts, TheAppLoadsTheTableOfItsLocaleAtStart) {
    WriteTable("en", "exit = Leave the museum\nempty=\n");
    OpenMain();
    Step();
    const App& app = TheApp();
    EXPECT_EQ(app.GetLocalizedText("exit"), "Leave the museum");
    // A key with an empty text counts as found, while keys differ by case, so "Exit" is missing
    // although "exit" exists.
    EXPECT_EQ(app.GetLocalizedText("empty"), "");
    EXPECT_EQ(app.GetLocalizedText("Exit"), "[Exit]");

    auto& label = Engine::CreateObject("Title").AddComponent<Engine::Label>();
    label.GetObject().AddComponent<LocalizedText>("exit");
    EXPECT_EQ(label.Text(), "Leave the museum");
    FinishLoad();
}

TEST_F(Texts, ALocaleReadsTheLowerCasedTableAndNothingOutsideTheContent) {
    WriteTable("cs", "exit=Odejít\n");
    WriteTable("en", "exit=Leave\n");
    OpenMain();
    Step();
    App& app = TheApp();

    app.SetLocale("CS");
    EXPECT_EQ(app.GetLocalizedText("exit"), "Odejít");

    log.lines.clear();
    // Followed as plain paths, both names would lead back to the English table written above and
    // give "Leave". The bracketed key shows that they were refused and that the Czech texts did
    // not linger.
    for (const char* outside : {"../localization/en", "/en"}) {
        app.SetLocale(outside);
        EXPECT_EQ(app.GetLocalizedText("exit"), "[exit]");
    }
    app.SetLocale("de");
    EXPECT_THAT(log.lines,
                ::testing::ElementsAre(
                    "App.LoadLocalization: Error loading localization from: "
                    "localization/../localization/en/localization.txt",
                    "App.LoadLocalization: Error loading localization from: localization//en/"
                    "localization.txt",
                    "App.LoadLocalization: Error loading localization from: "
                    "localization/de/localization.txt"));
    // A table that cannot be loaded is logged as an ordinary line, not as a problem.
    EXPECT_THAT(log.problems, ::testing::IsEmpty());
    FinishLoad();
}

}  // namespace
}  // namespace Testing
