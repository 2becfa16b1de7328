/*
 * Runs the layout steps in order, all on one set of solids that is built once.
 */
#include "cooker/exhibits/plan_layout.h"

#include "cooker/exhibits/floor_spots.h"
#include "cooker/exhibits/full_size_labels.h"
#include "cooker/exhibits/table_layout.h"
#include "cooker/exhibits/viewer_layout.h"

namespace Cooker {

void LayOutPlan(Scenes::ExhibitPlan& plan, const ExhibitSource& exhibit,
                const std::vector<ExhibitTexts>& texts, const MuseumIndex& museum,
                const Modeller::Model& model) {
    const Modeller::RayScene solids = FullSizeSolids(model);
    StandOnFloor(plan, exhibit, WalkableFloor{model}, solids);
    // A room's outline ends before its flags, table and viewer, so there is nothing more to lay
    // out.
    if (exhibit.room) return;
    PlaceFullSizeLabels(plan, exhibit, texts, model, solids);
    LayOutTable(plan, exhibit, texts, museum, model, solids);
    LayOutViewer(plan, exhibit, texts, model, solids);
}

}  // namespace Cooker
