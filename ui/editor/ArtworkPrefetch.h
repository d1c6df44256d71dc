#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

class BCAP;
struct AppSettings;

// The pictures of the window's first picture, decoded on a few threads of their own while the
// application makes its window and restores the saved state, and handed over to JUCE's image
// cache on the message thread just before the editor is made, which then finds them there.
namespace ArtworkPrefetch
{
struct Source
{
    const char* data;
    int size;
    // The flat colours the window tints this picture in.
    std::vector<juce::Colour> tints {};
};

// What the first picture shows with these settings at this grask position: the icons every
// window shows, with their tints, and the frame of each animation the settings show, as the
// editor picks it.
std::vector<Source> firstPicture (const AppSettings& settings, float graskPosition);

// Starts decoding what the settings file and the processor's grask position will show; once.
void start (const BCAP& processor);

// Waits for that decoding to end and files each picture in the image cache and each tinted
// copy for tintImage. Nothing when nothing was started or it was handed over already.
void handOver();

// Once the editor is made: forgets the tinted copies and drops what it did not keep (the
// originals of the tinted icons) from the image cache at once rather than at the cache's next
// purge seconds later.
void releaseUnused();
} // namespace ArtworkPrefetch
