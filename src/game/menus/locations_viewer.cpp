/*
 * Holds the chosen category's locations and the index of the one on show, and pushes both out to
 * the picture, labels, dots and buttons. Init and the two step buttons change the index and then
 * call UpdateView, which refreshes everything; the direction affects only how the picture moves.
 */
#include "game/menus/locations_viewer.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/core/app.h"
#include "game/menus/locations_viewer_image.h"
#include "game/menus/locations_viewer_points.h"
#include "game/menus/scene_location.h"
#include "game/menus/scene_menu.h"

namespace Game {

using namespace Engine;

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void LocationsViewer::Init(std::vector<Ref<SceneLocation>> list) {
    locations = std::move(list);
    selectedIndex = 0;
    // A list of one or none makes no new dots. Those of an earlier list remain, and UpdateView
    // hides their row.
    if (locationsViewerPoints && Count() > 1) {
        locationsViewerPoints->GetObject().SetActive(true);
        locationsViewerPoints->Init(Count());
    }
    if (locationsViewerPoints) locationsViewerPoints->SetIndex(0);
    UpdateView(AnimationDirection::None);
}

void LocationsViewer::UpdateView(AnimationDirection direction) {
    const Ref<Object> points =
        locationsViewerPoints ? Ref<Object>(locationsViewerPoints->GetObject()) : nullptr;
    // Index 0 is out of range for an empty list, so this case must return before the lookup below.
    if (Count() == 0) {
        for (const auto& object : {points, prevButton, nextButton, jumpButton})
            SetActiveIfAny(object, false);
        SetText(titleText, {});
        SetText(subtitleText, {});
        if (locationsViewerImage) locationsViewerImage->Init(nullptr, AnimationDirection::None);
        return;
    }

    const bool several = Count() > 1;
    for (const auto& object : {points, prevButton, nextButton}) SetActiveIfAny(object, several);
    SetActiveIfAny(jumpButton, true);
    if (locationsViewerPoints) locationsViewerPoints->SetIndex(selectedIndex);
    // An entry whose reference is empty keeps its place in the carousel, with blank texts and no
    // picture.
    SceneLocation* location = locations[selectedIndex].Get();
    SetText(titleText, location ? Localized(location->LocationCategory()) : std::string());
    SetText(subtitleText, location ? Localized(location->LocationName()) : std::string());
    if (locationsViewerImage) locationsViewerImage->Init(location, direction);
}

void LocationsViewer::NextButtonClicked() {
    if (Count() < 2) return;
    selectedIndex = (selectedIndex + 1) % Count();
    UpdateView(AnimationDirection::RightToLeft);
}

void LocationsViewer::PrevButtonClicked() {
    if (Count() < 2) return;
    // Adding Count() first keeps the left side from going negative: with three locations, index 0
    // gives (0 + 3 - 1) % 3 = 2, while -1 % 3 would be -1 in C++.
    selectedIndex = (selectedIndex + Count() - 1) % Count();
    UpdateView(AnimationDirection::LeftToRight);
}

void LocationsViewer::JumpButtonClicked() {
    if (selectedIndex < 0 || selectedIndex >= Count()) return;
    // Copied before the menu closes, so the jump does not depend on what the close handlers do to
    // the list.
    const Ref<SceneLocation> location = locations[selectedIndex];
    if (auto* menu = GetObject().GetComponentInParent<SceneMenu>()) menu->Close();
    if (!location) return;
    if (const LocationTarget* target = location->LocationTarget()) target->TeleportPlayer();
}

}  // namespace Game
