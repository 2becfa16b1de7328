/*
 * Adds a job for the gallery and one for each exhibit or room folder. A folder's job reads its
 * source and texts, then passes one plan through several functions that fill it in, and writes it
 * once it is complete. An exhibit's job goes on to write subtitles and scene data, and adds
 * further jobs for its speech; a room's job stops before that. The museum index is read once and
 * shared by the folders' jobs.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "cooker/audio/speech.h"
#include "cooker/exhibits/exhibit_folders.h"
#include "cooker/exhibits/exhibit_model.h"
#include "cooker/exhibits/model_copies.h"
#include "cooker/exhibits/place_in_model.h"
#include "cooker/exhibits/plan_layout.h"
#include "cooker/exhibits/scene_data.h"
#include "cooker/exhibits/viewer_tour.h"
#include "cooker/steps/steps.h"

namespace Cooker {
namespace {

/// The direction of the icon when the exhibit gives none: a little from the left, and above.
constexpr float DefaultViewYaw = -25;
constexpr float DefaultViewPitch = 22;

/// A room's spot before a gallery table, named after the table, is pictured by the icon of the
/// model that the table opens with: the room is cooked without its tables' models.
void PictureTablesByTheirModels(Scenes::ExhibitPlan& plan, const MuseumIndex& museum) {
    // A location whose id matches no table keeps the picture that it already has.
    for (Scenes::LocationPlan& location : plan.locations) {
        const auto table =
            std::ranges::find(museum.gallery.tables, location.id, &Scenes::GalleryTablePlan::id);
        if (table != museum.gallery.tables.end()) {
            location.picture = "exhibits/" + table->defaultExhibit + "/icon.png";
        }
    }
}

// Cooks one folder. The order of the calls matters: the plan is outlined, placed in the model and
// laid out before the tour is planned from its flags' views, and it is encoded only after that.
void CookExhibit(Kitchen& kitchen, const ExhibitFolder& folder, const MuseumIndex& museum) {
    CheckName(folder.label, {folder.path});
    const ExhibitSource exhibit = ReadExhibitSource(folder.MainFile(), folder.label, folder.room);
    museum.Check(exhibit);
    std::vector<ExhibitTexts> texts;
    for (const std::string& locale : Locales) {
        texts.push_back(ReadExhibitTexts(folder.path, locale, exhibit));
    }

    Scenes::ExhibitPlan plan = OutlinePlan(exhibit, museum);
    // Held by a shared pointer so that the model can be handed on to AddModelCopies below without
    // copying its meshes.
    auto model = std::make_shared<const Modeller::Model>(ExhibitModel(folder.path, exhibit));
    PlaceInModel(plan, exhibit, *model);
    LayOutPlan(plan, exhibit, texts, museum, *model);
    NameModelFiles(plan, exhibit.room);
    if (exhibit.room) PictureTablesByTheirModels(plan, museum);
    // Comes before the plan is encoded, because PlanViewerTour also writes the tour and its
    // subtitles' times into the plan. A room has no tour, and so no subtitle tables.
    const std::map<std::string, std::string> subtitles =
        exhibit.room ? std::map<std::string, std::string>{} : PlanViewerTour(plan, texts);
    kitchen.Write(plan.folder + "plan.json", plan.Encode());
    // Each angle falls back by itself, so an exhibit may give its yaw and leave the pitch at 22.
    const Engine::Vec2 iconView{exhibit.viewYaw.value_or(DefaultViewYaw),
                                exhibit.viewPitch.value_or(DefaultViewPitch)};
    // Gives the model away, so nothing after this call may use it.
    AddModelCopies(kitchen, plan, exhibit.room, iconView, std::move(model));
    if (exhibit.room) return;

    for (const auto& [locale, table] : subtitles) {
        kitchen.Write(fmt::format("resources/subtitles/{}/{}.txt", locale, exhibit.label), table);
    }
    for (const ExhibitTexts& locale : texts) {
        for (const ExhibitScene scene : {ExhibitScene::FullSize, ExhibitScene::Table}) {
            kitchen.Write(fmt::format("resources/scenes/{}/{}.json", locale.locale,
                                      SceneName(exhibit, scene)),
                          SceneData(exhibit, locale, scene, museum));
        }
        for (const auto& [flag, text] : locale.flags) {
            // The job may run after this function has returned, so it holds its own copies of the
            // strings. The kitchen alone is held by reference, since it has to outlive its jobs.
            kitchen.Add(fmt::format("{}speech/{}/{}", plan.folder, locale.locale, flag),
                        [&kitchen, label = exhibit.label, locale = locale.locale, flag,
                         spoken = text.text] { CookSpeech(kitchen, locale, label, flag, spoken); });
        }
        // A remark is optional. Its name is what is spoken, and RemarkName stands where a flag's
        // id would.
        if (locale.remark) {
            kitchen.Add(fmt::format("{}speech/{}/{}", plan.folder, locale.locale, RemarkName),
                        [&kitchen, label = exhibit.label, locale = locale.locale,
                         spoken = locale.remark->name] {
                            CookSpeech(kitchen, locale, label, RemarkName, spoken);
                        });
        }
    }
}

/// The gallery's tables with only the exhibits that have a folder; a table left with none is
/// left out, and one whose default has no folder opens its first exhibit instead.
Scenes::GalleryPlan CookedGallery(const MuseumIndex& museum,
                                  const std::vector<ExhibitFolder>& folders) {
    // Rooms are left out, so a room's label cannot make an exhibit of the same name count as
    // cooked.
    std::set<std::string> cooked;
    for (const ExhibitFolder& folder : folders) {
        if (!folder.room) cooked.insert(folder.label);
    }
    Scenes::GalleryPlan gallery;
    // Taken by value, because the table is trimmed below while the museum's own stays as it was
    // read. A table of a, b and c that opens with b, when only a and c have folders, becomes a and
    // c and opens with a.
    for (Scenes::GalleryTablePlan table : museum.gallery.tables) {
        std::erase_if(table.exhibits,
                      [&](const std::string& label) { return !cooked.contains(label); });
        // Must come before the next line, which takes the first exhibit of the list.
        if (table.exhibits.empty()) continue;
        if (!cooked.contains(table.defaultExhibit)) table.defaultExhibit = table.exhibits.front();
        gallery.tables.push_back(std::move(table));
    }
    return gallery;
}

}  // namespace

void AddExhibits(Kitchen& kitchen) {
    // Shared with the jobs, which run after this function has returned and keep the index alive
    // until the last of them is gone.
    const auto museum = std::make_shared<const MuseumIndex>(MuseumIndex::Read(kitchen.Source()));
    std::vector<ExhibitFolder> folders = ExhibitFolders(kitchen.Source());
    // The gallery's plan is worked out here and not inside the job, while the folders are still
    // whole: the loop below moves them away.
    kitchen.Add("gallery", [&kitchen, plan = CookedGallery(*museum, folders)] {
        kitchen.Write("resources/gallery.json", plan.Encode());
    });
    for (ExhibitFolder& folder : folders) {
        // Read before the folder is moved into the job on the next line.
        const std::string name = (folder.room ? "rooms/" : "exhibits/") + folder.label;
        kitchen.Add(name, [&kitchen, folder = std::move(folder), museum] {
            CookExhibit(kitchen, folder, *museum);
        });
    }
}

}  // namespace Cooker
