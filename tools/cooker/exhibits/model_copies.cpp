/*
 * Names the files made from an exhibit's model and registers a job in the kitchen for each: model
 * copies, navigation mesh, location pictures and icon. NameModelFiles must run first, because
 * AddModelCopies uses the addresses it puts in the plan. Each key starts from the model's content
 * hash, and the key of a picture or of the navigation mesh includes that of the copy it is made
 * from, so a changed model changes them all.
 */
#include "cooker/exhibits/model_copies.h"

#include "cooker/core/files.h"
#include "engine/navigation/nav_mesh_baker.h"
#include "modeller/picture/studio.h"
#include "modeller/process/copies.h"
#include "modeller/process/glb.h"

namespace Cooker {
namespace {

constexpr int IconSize = 256;
constexpr int PictureWidth = 640;
constexpr int PictureHeight = 360;
constexpr float PictureFieldOfView = 60;
// The name of the copy inside its cache folder. Whoever fills an entry and whoever reads it must
// agree on it, as makers with the same key share the entry.
constexpr const char* CopiedFile = "made.glb";

using Copy = Modeller::Model (*)(const Modeller::Model&);
using ModelPointer = std::shared_ptr<const Modeller::Model>;

/// What a copy is kept under; the pictures made from it add their views.
Digest CopyKey(std::string_view copy, std::uint64_t hash) {
    // The hash covers the model only. A change in how copies are made does not alter the key, but
    // a change to this leading text does, for all copies at once.
    return Digest{"exhibit model copy 1", copy, hash};
}

Maker CopyMaker(const ModelPointer& model, Copy copy) {
    // The maker holds a share of the model, so the model lives as long as a job that may still
    // need it.
    return [model, copy](const Path& file) { Modeller::WriteGlb(copy(*model), file); };
}

/// Pictures `view` of the copy that the cache holds under `key`, making it first if need be.
Maker PictureMaker(Kitchen& kitchen, const ModelPointer& model, Copy copy, const Digest& key,
                   const Modeller::View& view) {
    // The kitchen is held by reference and must outlive the maker; the rest is copied. Pictures of
    // the same copy pass the same key and so use one cached file.
    return [&kitchen, model, copy, key, view](const Path& file) {
        const Path copied = kitchen.Cached(
            key, [&](const Path& folder) { CopyMaker(model, copy)(folder / CopiedFile); });
        const Modeller::Studio studio{Modeller::ReadGlb(copied / CopiedFile)};
        studio.Render(view).Save(file);
    };
}

/// The collision copy's triangles, its walkable mesh as floor and the rest as obstacles.
std::vector<Engine::NavTriangle> NavTriangles(const Modeller::Model& collision) {
    std::vector<Engine::NavTriangle> triangles;
    for (const Modeller::Mesh& mesh : collision.meshes) {
        const auto corner = [&](std::size_t index) {
            return mesh.vertices[mesh.indices[index]].position;
        };
        // Written as `first + 2 < size` so that an empty list gives no triangle and a remainder is
        // left out: 7 indices give the triangles at 0 and 3.
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            triangles.push_back({.a = corner(first),
                                 .b = corner(first + 1),
                                 .c = corner(first + 2),
                                 .walkable = mesh.Has(Modeller::Walkable)});
        }
    }
    return triangles;
}

// Bakes from the cached collision copy, read back from its file, under the same key as the
// collision model, so that both come from the same geometry.
Maker NavigationMaker(Kitchen& kitchen, const ModelPointer& model, const Digest& collisionKey) {
    return [&kitchen, model, collisionKey](const Path& file) {
        const Path copied = kitchen.Cached(collisionKey, [&](const Path& folder) {
            CopyMaker(model, Modeller::MakeCollisionCopy)(folder / CopiedFile);
        });
        const auto baked =
            Engine::BakeNavMesh(NavTriangles(Modeller::ReadGlb(copied / CopiedFile)));
        WriteFile(file, {reinterpret_cast<const char*>(baked.data()), baked.size()});
    };
}

}  // namespace

// Addresses are joined without a separator, so the plan's folder must end in one. A room's table
// model and icon are left as they were.
void NameModelFiles(Scenes::ExhibitPlan& plan, bool room) {
    plan.model = plan.folder + "full.glb";
    plan.collisionModel = plan.folder + "collision.glb";
    plan.navigation = plan.folder + "navigation.bin";
    for (Scenes::LocationPlan& location : plan.locations) {
        location.picture = plan.folder + "locations/" + location.id + ".jpg";
    }
    if (room) return;
    plan.tableModel = plan.folder + "table.glb";
    plan.icon = plan.folder + "icon.png";
}

void AddModelCopies(Kitchen& kitchen, const Scenes::ExhibitPlan& plan, bool room,
                    Engine::Vec2 iconView, ModelPointer model) {
    const std::uint64_t hash = Modeller::ContentHash(*model);
    const auto add = [&](const std::string& address, const Digest& key, Maker make) {
        // The job owns its address, key and maker, so it can run after this function has returned;
        // only the kitchen is held by reference.
        kitchen.Add(address, [&kitchen, address, key, make = std::move(make)] {
            kitchen.Make(address, key, make);
        });
    };
    // Chosen once and used for the model and its location pictures alike, so the pictures show
    // what the scene loads. The key's name differs as well, since one model baked in the two ways
    // must not share an entry.
    const auto bake = room ? Modeller::BakeRoom : Modeller::Bake;
    const Digest full = CopyKey(room ? "room" : "full size", hash);
    add(plan.model, full, CopyMaker(model, bake));
    const Digest collision = CopyKey("collision", hash);
    add(plan.collisionModel, collision, CopyMaker(model, Modeller::MakeCollisionCopy));
    add(plan.navigation, Digest{"navigation 1", collision},
        NavigationMaker(kitchen, model, collision));
    for (const Scenes::LocationPlan& location : plan.locations) {
        if (!location.picture.starts_with(plan.folder)) continue;  // Another exhibit's picture.
        const Modeller::View view{.eye = location.view.eye,
                                  .target = location.view.target,
                                  .fieldOfView = PictureFieldOfView,
                                  .width = PictureWidth,
                                  .height = PictureHeight};
        // Eye and target are in the key, so moving one location changes the key of its picture
        // alone. Picture size and field of view are not, so changing those constants leaves the
        // key as it was.
        add(location.picture, Digest{"location picture 1", full, view.eye, view.target},
            PictureMaker(kitchen, model, bake, full, view));
    }
    if (room) return;

    const Digest table = CopyKey("table", hash);
    add(plan.tableModel, table, CopyMaker(model, Modeller::MakeTableCopy));
    // The framing is worked out from the model itself, so no table copy is needed until the icon's
    // job runs.
    Modeller::View icon = Modeller::Framing(*model, IconSize, IconSize, iconView.x, iconView.y);
    icon.transparent = true;
    add(plan.icon, Digest{"icon 1", table, iconView},
        PictureMaker(kitchen, model, Modeller::MakeTableCopy, table, icon));
}

}  // namespace Cooker
