#pragma once

#include <map>

#include "cooker/exhibits/exhibit_texts.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// The shape of a viewer's camera tour.
struct TourTiming {
    static constexpr float Longest = 60;   ///< Seconds, from the first view to the last.
    static constexpr float Flight = 2.5f;  ///< From one view to the next.
    static constexpr float TitleTime = 3;  ///< At the default view, under the exhibit's title.
    static constexpr float LastRest = 1;   ///< Back at the default view, before it ends.
    static constexpr float LettersASecond = 14;  ///< What a young reader takes in.
    static constexpr float ShortestLine = 2.5f, LongestLine = 8;
};

/// Plans the viewer's camera tour of a laid-out exhibit: from its default view, under its title,
/// to the view of each flag in their order and back, with a subtitle for each stop: the flag's
/// label and the first sentences of its text, as many as the tour has time for in every locale.
/// Each line stays as long as the slowest locale's reader needs. Returns each locale's subtitle
/// table, "[key] text" a line.
std::map<std::string, std::string> PlanViewerTour(Scenes::ExhibitPlan& plan,
                                                  const std::vector<ExhibitTexts>& texts);

/// The sentences of a text: each ends at ".", "!" or "?" before a space or the end.
std::vector<std::string> Sentences(std::string_view text);

}  // namespace Cooker
