#pragma once

#include "render/RenderOptions.h"

struct RenderResult
{
    bool ok = false;
    juce::String message; // the summary line, or one line naming the problem
    juce::StringArray notices; // what was changed to make the render possible
};

// Renders the input through a BCAP as the options say, streaming it block by block. Every
// argument is checked before anything is written; OUT and the saved state replace their
// targets only once complete.
RenderResult render (const RenderOptions&);
