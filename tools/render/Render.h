#pragma once

#include "render/RenderOptions.h"

struct RenderResult
{
    bool ok = false;
    juce::String message; // the summary line, or one line naming the problem
};

// Renders the input through a BCAP as the options say; OUT is written only when everything
// before it succeeded, and never left half written.
RenderResult render (const RenderOptions&);
