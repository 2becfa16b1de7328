/*
 * Makes a row of dots by cloning a template and marks the current one by opacity alone. Init
 * discards the earlier dots before it adds new ones, so the list describes just the present row.
 */
#include "game/menus/locations_viewer_points.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace Game {

using namespace Engine;

void LocationsViewerPoints::SetIndex(int value) {
    index = value;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        // An index outside the row dims every dot.
        if (points[i]) points[i]->SetColor(Colors::White.WithAlpha(i == index ? 1 : DimAlpha));
    }
}

void LocationsViewerPoints::Init(int pointsCount) {
    ReleasePoints();
    if (!pointPrefab) return;
    Object& prefab = pointPrefab->GetObject();
    // Switched off before the copying, so the template does not show as an extra dot; each copy is
    // then switched on.
    prefab.SetActive(false);
    for (int i = 0; i < pointsCount; ++i) {
        Object& point = Instantiate(prefab, &GetObject());
        point.SetName("Point: [" + std::to_string(i) + "]");
        point.SetActive(true);
        points.emplace_back(point.GetComponent<Image>());
    }
    SetIndex(0);
}

void LocationsViewerPoints::ReleasePoints() {
    for (const Ref<Image>& point : points) {
        if (!point) continue;
        // Off at once, so that the row is laid out without it in this frame already.
        point->GetObject().SetActive(false);
        Destroy(point->GetObject());
    }
    points.clear();
}

}  // namespace Game
