#pragma once

#include <juce_core/juce_core.h>

// Bit-depth reduction of the grask stage.
class GraskQuantiser
{
public:
    // Clears the quantiser memories and reseeds its random generator.
    void reset() noexcept { random.setSeedRandomly(); }

private:
    juce::Random random;
};
