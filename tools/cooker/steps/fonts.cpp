#include "cooker/steps/steps.h"

namespace Cooker {

void AddFonts(Kitchen& kitchen) {
    kitchen.Add("fonts", [&kitchen] {
        // Where the package fonts-inter puts them.
        const Path installed = "/usr/share/fonts/opentype/inter";
        kitchen.Copy("fonts/regular.otf", installed / "Inter-Regular.otf");
        kitchen.Copy("fonts/bold.otf", installed / "Inter-Bold.otf");
    });
}

}  // namespace Cooker
