#pragma once

#include "glidework/easing/easing_type.h"

namespace Glidework {

/// Maps progress, 0 at the start and 1 at the end, to eased progress.
using EasingFunction = float (*)(float t);

/// The curves. Expo and Elastic follow their formulas to the ends, so they miss 0 or 1 by a hair.
namespace EasingFunctions {

/// `Linear` for a value that names no curve.
EasingFunction Get(EasingType easingType);

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

}  // namespace EasingFunctions
}  // namespace Glidework
