#pragma once

#include "cooker/exhibits/place_in_model.h"
#include "support/temporary_folder.h"

namespace Testing {

/// An exhibit (or a room) named "yard" on the table "land", read from `yaml`, outlined and placed
/// in `model`: what the cooker has before it lays out the floor, the labels and the table.
struct PlannedExhibit {
    TemporaryFolder folder;
    Modeller::Model model;
    Cooker::MuseumIndex museum{.tableOfExhibit = {{"yard", "land"}},
                               .enterLabel = {{"en", "Visit at full size"}}};
    Cooker::ExhibitSource exhibit;
    Scenes::ExhibitPlan plan;

    PlannedExhibit(std::string_view yaml, Modeller::Model placedIn, bool room = false)
        : model(std::move(placedIn)),
          exhibit(Cooker::ReadExhibitSource(folder.Write("exhibit.yaml", yaml), "yard", room)),
          plan(Cooker::OutlinePlan(exhibit, museum)) {
        Cooker::PlaceInModel(plan, exhibit, model);
    }

    std::string File() const { return (folder.Path() / "exhibit.yaml").string(); }
};

}  // namespace Testing
