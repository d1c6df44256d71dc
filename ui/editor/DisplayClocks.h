#pragma once

// The phases the 60 Hz refresh moves on once per tick.

// Panel blink: one cycle per second.
float advancePanelPulse (float phase) noexcept;

// The freeze icon's turn per tick at a tempo: one turn per four beats.
float freezeIconStep (float bpm) noexcept;

// An angle moved on by step, wrapped into 0..2 pi.
float advanceAngle (float angle, float step) noexcept;

// The edit icons' pulse: three pulses per second.
inline constexpr float editIconPulseStep = 0.31415927f;

// The wow and chorus curves' travel at the speed bar's value (a grask LFO step 0..16 while the
// bar drives the grask LFO).
float advanceWowCurvePhase (float phase, float speed, bool graskLfoOn) noexcept;

// The speed bar's marker, a quarter of the curves' pace.
float advanceSpeedMarkerPhase (float phase, float speed) noexcept;
