/*
 * Checks how an exhibit's texts are split into sentences and timed into a tour of its flags with
 * subtitles. Tour builds a plan and texts in two locales by hand, then has PlanViewerTour write
 * the stops and lines into the plan and return a table of subtitles for each locale. The tests
 * compare the stops, the lines and the tables with one another and with TourTiming.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cooker/exhibits/viewer_tour.h"

namespace Testing {
namespace {

using Cooker::ExhibitTexts;
using Cooker::TourTiming;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(TourSentences, EndAtAStopBeforeASpaceOrTheEnd) {
    // The stop in 3.5 is followed by a digit and so ends nothing, and a last sentence without a
    // stop is still kept.
    EXPECT_THAT(Cooker::Sentences("It turns. About 3.5 times a second! Why? Because"),
                ElementsAre("It turns.", "About 3.5 times a second!", "Why?", "Because"));
}

/// An exhibit of `flags` flags, each with a text of three sentences in English and in a Czech
/// that takes twice as long to read.
struct Tour {
    explicit Tour(int flags, std::string english = "A short one.") {
        plan.viewer.defaultView.view = {.eye = {0, 0, -10}, .target = {0, 0, 0}};
        for (const std::string locale : {"en", "cs"}) {
            // The reference is good only until the next emplace_back, which may move the elements,
            // so each pass takes its own.
            ExhibitTexts& text = texts.emplace_back(ExhibitTexts{.locale = locale});
            text.title.name = locale == "en" ? "Yard" : "Dvůr";
            const std::string sentence = locale == "en" ? english : "Delší věta, je dvakrát delší.";
            for (int i = 0; i < flags; ++i) {
                text.flags[fmt::format("f{}", i)].label = fmt::format("Part {}", i);
                text.flags[fmt::format("f{}", i)].text = sentence + " " + sentence + " " + sentence;
            }
        }
        for (int i = 0; i < flags; ++i) {
            // Each flag has its own x, so a stop's target tells which flag it belongs to.
            plan.viewer.flags.push_back(
                {.id = fmt::format("f{}", i),
                 .view = {.view = {.eye = {float(i), 5, -10}, .target = {float(i), 0, 0}}}});
        }
        // Must come last, as it reads the flags and texts filled in above.
        tables = Cooker::PlanViewerTour(plan, texts);
    }

    Scenes::ExhibitPlan plan;
    std::vector<ExhibitTexts> texts;
    std::map<std::string, std::string> tables;
};

TEST(ViewerTour, VisitsEachFlagFromTheDefaultViewAndBackWithinAMinute) {
    const Tour tour(5);
    const auto& stops = tour.plan.viewer.tour;
    // The default view, five flags and the default view again; stop 3 is therefore flag 2.
    ASSERT_EQ(stops.size(), 7);
    EXPECT_EQ(stops.front().arrive, 0);
    EXPECT_EQ(stops.front().view.eye, stops.back().view.eye);
    EXPECT_EQ(stops[3].view.target, tour.plan.viewer.flags[2].view.view.target);
    EXPECT_LE(stops.back().leave, TourTiming::Longest);
    EXPECT_GE(stops.back().leave, 30);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        EXPECT_EQ(stops[i].arrive - stops[i - 1].leave, TourTiming::Flight);
    }
    // Each line lasts until the next begins, and each has a text in every locale.
    const auto& lines = tour.plan.viewer.subtitles;
    EXPECT_EQ(lines.front().key, "title");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_FLOAT_EQ(lines[i].start, lines[i - 1].start + lines[i - 1].duration);
        for (const auto& [locale, table] : tour.tables) {
            EXPECT_THAT(table, HasSubstr("[" + lines[i].key + "] ")) << locale;
        }
    }
    EXPECT_THAT(tour.tables.at("cs"), HasSubstr("[f0.1] <b>Part 0</b><br>Delší věta"));
    EXPECT_THAT(tour.tables.at("en"), HasSubstr("[title] <b>Yard</b>\n"));
}

TEST(ViewerTour, ALineLastsAsLongAsItsSlowestReaderNeeds) {
    const Tour tour(1);
    const Scenes::SubtitlePlan& second = tour.plan.viewer.subtitles.at(2);
    EXPECT_EQ(second.key, "f0.2");
    // The Czech sentence has 29 letters but 35 bytes, and the English one just 12 letters, so
    // counting bytes or timing by English would both give another duration.
    const float czech = 1 + 29.0f / TourTiming::LettersASecond;  // letters, not bytes
    EXPECT_FLOAT_EQ(second.duration, czech);
}

TEST(ViewerTour, ANumberStaysOnOneLineWithItsUnit) {
    const Tour tour(1, "It melts at 98 °C, about 40 % more.");
    // The input has ordinary spaces; those between a number and its unit come out as no-break
    // spaces, and the others stay.
    EXPECT_THAT(tour.tables.at("en"), HasSubstr("at 98\u00A0°C, about 40\u00A0% more."));
}

TEST(ViewerTour, TooManyFlagsLeaveTheLastOnesOut) {
    const Tour tour(12);
    EXPECT_LE(tour.plan.viewer.tour.back().leave, TourTiming::Longest);
    // Twelve flags and the default view at both ends would make 14 stops, so fewer means that some
    // flags were dropped.
    EXPECT_LT(tour.plan.viewer.tour.size(), 14);
    EXPECT_EQ(tour.plan.viewer.tour[1].view.target, tour.plan.viewer.flags[0].view.view.target);
}

}  // namespace
}  // namespace Testing
