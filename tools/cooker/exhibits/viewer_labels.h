#pragma once

#include "cooker/exhibits/exhibit_texts.h"
#include "scenes/exhibits/exhibit_plan.h"

namespace Cooker {

/// The screen that the viewer's labels are laid out for, in canvas units: the smallest the
/// viewer shows its labels on at a pixel ratio of 1. A larger screen spreads the points further.
struct ViewerScreen {
    static constexpr float Width = 1280, Height = 720;
    /// A closed label's title, its letters in capitals, and the line that leads to it.
    static constexpr float TitleHeight = 36, TitleMargin = 20, LetterWidth = 10;
    static constexpr float DotSize = 14, LineWidth = 2;
    static constexpr float LengthUnit = 100;
};

/// Gives each of the viewer's flags a direction and a length for its label, so that, seen from
/// the default view, no label covers another, another's line or point, and none leaves the screen:
/// the flags are taken from the top of the screen down, each trying the shortest lines first, up
/// before down, and away from the exhibit's middle before toward it. What the author's `viewer:`
/// gives a flag stays. Where no layout fits, each label takes the place that covers the fewest.
void LayOutViewerLabels(Scenes::ViewerPlan& viewer, const std::vector<Scenes::FlagPlan>& flags,
                        const std::vector<ExhibitTexts>& texts, const ViewerSource& source);

}  // namespace Cooker
