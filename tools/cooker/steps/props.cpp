/*
 * Adds one job for each prop in the modeller's registry, which builds the model, bakes it and
 * writes it as a GLB file.
 */
#include "cooker/steps/steps.h"
#include "modeller/model/registry.h"
#include "modeller/process/copies.h"
#include "modeller/process/glb.h"

namespace Cooker {

void AddProps(Kitchen& kitchen) {
    for (const std::string& name : Modeller::Names(Modeller::Kind::Prop)) {
        const std::string job = "props/" + name;
        kitchen.Add(job, [&kitchen, name, job] {
            const Modeller::Model prop = *Modeller::Build(name);
            // The key is the hash of the built model, so the prop has to be built before its key
            // is known.
            kitchen.Make(
                job + ".glb", Digest{"prop 1", Modeller::ContentHash(prop)},
                [&](const Path& file) { Modeller::WriteGlb(Modeller::BakeProp(prop), file); });
        });
    }
}

}  // namespace Cooker
