#pragma once

// Level-compensation memory: one for the whole chain, one in each stage with its own level match.
struct AutoGainState
{
    float gain = 1.0f;
    float outputRms = 0.0f;
    float inputRms = 0.0f;
    float fadeIn = 0.0f;
};
