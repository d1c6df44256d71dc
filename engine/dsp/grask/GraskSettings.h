#pragma once

// Bit depth and sample-hold factor of the crusher for one block.
struct GraskSettings
{
    float bits = 16.0f;      // may be fractional
    float rateFactor = 1.0f; // running samples per held sample
};

// Maps the crush amount (0..1, after its LFO) to bit depth and rate factor. The factor scales
// with the host rate so that a given amount sounds alike at any rate, and with runningRate /
// hostRate so that oversampling keeps the held interval in time; "quantize" snaps both to
// whole numbers before the oversampling scale.
GraskSettings graskSettingsFor (float amount, double hostRate, double runningRate, bool quantize) noexcept;
