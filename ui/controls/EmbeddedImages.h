#pragma once

#include <juce_graphics/juce_graphics.h>

// Pictures compiled into the program. Those the window's first picture shows may have been
// decoded ahead of the window and be waiting in JUCE's image cache, filed under the key JUCE's
// own ImageCache::getFromMemory uses for the same data; anything else is decoded here.
namespace EmbeddedImages
{
juce::int64 cacheKey (const char* data);

// The picture in `data`, from the image cache when it waits there; invalid when it does not decode.
juce::Image decode (const char* data, int size);
} // namespace EmbeddedImages
