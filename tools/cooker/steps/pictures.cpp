/*
 * Adds one job for each file below the pictures folder, named by its path without the extension,
 * which either copies the file or has rsvg-convert draw it.
 */
#include "cooker/core/program.h"
#include "cooker/steps/steps.h"

namespace Cooker {

void AddPictures(Kitchen& kitchen) {
    for (const Path& file : FilesBelow(kitchen.Source() / "pictures")) {
        const Path address = file.lexically_relative(kitchen.Source());
        const std::string name = Path{address}.replace_extension();
        kitchen.Add(name, [=, &kitchen] {
            if (file.extension() != ".svg") return kitchen.Copy(address, file);
            // The key holds the drawing's bytes, so an edited SVG gets a new one.
            kitchen.Make(name + ".png", Digest{"picture 1", ReadFile(file)}, [&](const Path& png) {
                RunProgram({"rsvg-convert", "--output", png, absolute(file)});
            });
        });
    }
}

}  // namespace Cooker
