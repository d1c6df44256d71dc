/*
 * Looks a picture up in JUCE's image cache by its data's address, and decodes the bytes itself
 * when nothing waits there.
 */
#include "ui/controls/EmbeddedImages.h"

juce::int64 EmbeddedImages::cacheKey (const char* data) { return (juce::int64) (juce::pointer_sized_int) data; }

juce::Image EmbeddedImages::decode (const char* data, int size)
{
    if (auto cached = juce::ImageCache::getFromHashCode (cacheKey (data)); cached.isValid())
        return cached;
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}
