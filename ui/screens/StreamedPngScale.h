#pragma once

#include <juce_graphics/juce_graphics.h>

// A PNG picture scaled to another size while it is decoded, a band of its rows at a time, so
// that the whole decoded picture is never held: a help page decoded whole is 67 MB, and JUCE's
// loader holds it twice while it decodes. Each band goes through the same transform and
// renderer as `juce::Image::rescaled`, so the result has the same pixels. Only 8-bit RGBA
// pictures without interlacing are read so; anything else is decoded whole by JUCE and
// rescaled, and data that is not a PNG gives an invalid image.
juce::Image scaledPng (const void* data, size_t size, int width, int height,
                       juce::Graphics::ResamplingQuality quality);
