#include "cooker/steps/steps.h"

namespace Cooker {
namespace {

/// The slowest first, so that no core is left with a long job at the end.
constexpr std::array Steps{
    AddVideos,          //
    AddSpeech,          //
    AddExhibits,        //
    AddProps,           //
    AddSounds,          //
    AddPictures,        //
    AddStringTables,    //
    AddResources,       //
    AddFonts,           //
    AddShaderVariants,  //
};

}  // namespace

bool CookContent(const CookOptions& options, std::ostream& log) {
    Kitchen kitchen{options, log};
    for (const auto step : Steps) {
        try {
            step(kitchen);
        } catch (const std::exception& failure) {
            kitchen.Report(failure);
        }
    }
    return kitchen.Run();
}

}  // namespace Cooker
