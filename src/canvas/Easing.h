#pragma once
// Easing curves for canvas tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1; the
// "back" curves overshoot in between).
namespace canvas {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

float Evaluate(Ease ease, float t);

}  // namespace canvas
