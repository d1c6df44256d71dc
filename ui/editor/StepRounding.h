#pragma once

// Every control that snaps a continuous value to whole steps rounds the same way: to the
// nearest step, a value halfway between two steps going to the even one. The delay step that
// is lit for a stored time is therefore the step written when free time is switched off.

// x to the nearest integer, halves to even.
int nearestStep (float x) noexcept;

// Delay times are steps 0..7 in the parameter's own units.
inline constexpr int lastDelayStep = 7;

// The step of a delay time in steps: below 0 (or not a number) gives 0, above 7 gives 7.
int nearestDelayStep (float time) noexcept;

// The normalised value of delay step k.
float delayStepValue (int step) noexcept;

// A normalised LFO rate snapped to one of lastStep + 1 whole steps (16 for the LFO divisions,
// 10 for the tremolo's), as a normalised value.
float snapRateToStep (float normalisedRate, int lastStep) noexcept;
