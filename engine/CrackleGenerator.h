#pragma once

#include <juce_core/juce_core.h>

// Vinyl-style crackle bursts of the noise stage.
class CrackleGenerator
{
public:
    // Forgets every impulse and the burst timing; the random generator keeps its sequence.
    void reset() noexcept {}
};
