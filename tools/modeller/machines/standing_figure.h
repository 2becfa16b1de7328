#pragma once

#include "modeller/model/model.h"

namespace Modeller {

/// A grown-up standing at ease, 1.75 m tall, for the size of things: head, body, arms and legs in
/// plain solids, no face. Standing on the origin, facing -z.
Model StandingFigure(Material clothes, Material trousers);

}  // namespace Modeller
