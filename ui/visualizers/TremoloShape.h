#pragma once

// The tremolo's gain shape at cycle position o (0..1): a morph from a falling ramp
// (morph 0) through a raised cosine (0.5) to a rising ramp (1). Each ramp returns over
// the last `edge` of the cycle with a smoothstep.
float tremoloShape (float o, float morph, float edge) noexcept;
