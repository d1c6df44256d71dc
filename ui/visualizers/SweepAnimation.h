#pragma once

// Shared pacing of the flanger's and phaser's animations: a sweep rate 0.01..20 Hz as a
// fraction 0..1, and the per-second advance of their travelling phases.
float sweepRateFraction (float rateHz) noexcept;
float travelPerSecond (float rateHz) noexcept;

// x wrapped into 0..1.
float wrapPhase (float x) noexcept;
