#pragma once

#include "engine/lfo/LfoState.h"

class BCAP;

// What the editor may read of the engine: meters, the gate level, tempo and beat, the LFO
// records and the output scope's queue. Everything here is atomic or lock-free, so the
// message thread can read it while the audio thread runs.
class EngineView
{
public:
    explicit EngineView (BCAP& processor) noexcept : engine (processor) {}

    float outputPeakLeft() const noexcept;
    float outputPeakRight() const noexcept;
    float gateLevelDb() const noexcept;
    float bpm() const noexcept;
    double beatPosition() const noexcept;
    bool lfoResyncPending() const noexcept;
    const LfoState& lfo (LfoId id) const noexcept;

    // The editor is the scope queue's single reader. Both arrays must hold maxPairs floats;
    // returns the pairs read.
    int popScope (float* left, float* right, int maxPairs) noexcept;
    int scopeNumReady() const noexcept;

private:
    BCAP& engine;
};
