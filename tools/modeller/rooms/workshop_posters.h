#pragma once

#include "modeller/model/model.h"

/// The workshop's wall posters: each of its machines drawn as a simple coloured diagram on a
/// framed sheet. A poster's back is on z = 0 with the room on the -z side, the middle of its
/// bottom edge at the origin.
namespace Modeller::Workshop {

Model WindTurbinePoster();  ///< The turbine from the front, and its nacelle opened from the side.
Model FrancisPoster();      ///< A section through the turbine and its generator, with the water.
Model ReactorPoster();      ///< The two water circuits from the reactor to the generator.
Model GeneratorPoster();    ///< A magnet turning between two coils lights a lamp.
Model ColourKeyPoster();    ///< What each colour means in every model of the museum.

}  // namespace Modeller::Workshop
