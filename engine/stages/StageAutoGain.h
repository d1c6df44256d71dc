#pragma once

#include "engine/dsp/AutoGainState.h"

// The level memory of a stage whose output is matched to its input's level, and that memory as
// it stood when the stage was last switched out.
struct StageAutoGain
{
    AutoGainState state, kept;
};
