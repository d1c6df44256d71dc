/*
 * Decodes the images of the window's first picture on background threads into one static Prefetch,
 * and files them in JUCE's image cache later. start runs only once: it reads the saved settings,
 * lists the sources with firstPicture and launches up to three workers. Each worker claims indices
 * from an atomic counter and writes only its own slot. handOver joins the workers and then, on the
 * calling thread, adds the decoded and tinted images to the caches. releaseUnused follows once the
 * editor has taken what it needs.
 */
#include "ui/editor/ArtworkPrefetch.h"

#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"
#include "resources/EmbeddedAssets.h"
#include "services/AppFolders.h"
#include "ui/controls/EmbeddedImages.h"
#include "ui/controls/ImageTint.h"
#include "ui/controls/Palette.h"
#include "ui/editor/AppSettings.h"
#include "ui/editor/FrameSets.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// The background's frame alone takes about as long as all the icons together.
constexpr size_t maxWorkers = 3;

struct Prefetch
{
    // Joining on destruction means static teardown never destroys a joinable std::thread, which
    // would call std::terminate.
    ~Prefetch() { join(); }

    void join()
    {
        for (auto& worker : workers)
            worker.join();
        // Clearing the list means a second join, or the destructor after handOver, finds no
        // threads.
        workers.clear();
    }

    std::vector<std::thread> workers;
    bool started = false;
    std::vector<ArtworkPrefetch::Source> sources;
    // Each post-increment gives one worker a distinct value, and a value past the last source ends
    // that worker's loop.
    std::atomic<size_t> next { 0 };
    // Each entry is written by one worker only and read after they are all joined.
    std::vector<juce::Image> decoded;
    std::vector<std::vector<juce::Image>> tinted;
};

Prefetch& prefetch()
{
    static Prefetch instance;
    return instance;
}
} // namespace

std::vector<ArtworkPrefetch::Source> ArtworkPrefetch::firstPicture (const AppSettings& settings, float position)
{
    using namespace EmbeddedAssets;
    // The icons come first and the animation frames last, which lets the workers take the slow
    // frames first by counting from the end. The freeze icon is tinted in two colours.
    std::vector<Source> sources { { freeze_png, freeze_pngSize, { textBright, accentBright } },
                                  { edit_png, edit_pngSize, { textBright } },
                                  { logo_png, logo_pngSize },
                                  { logo_alpha_clipped_png, logo_alpha_clipped_pngSize },
                                  { gear_png, gear_pngSize, { textBright } },
                                  { dice_png, dice_pngSize, { textBright } },
                                  { sun_png, sun_pngSize },
                                  { moon_png, moon_pngSize } };
    const auto addFrame = [&sources] (const char* set, int number)
    {
        int size = 0;
        // A set and number that frameData has no data for add nothing.
        if (const auto* data = FrameSets::frameData (set, number, size))
            sources.push_back ({ data, size });
    };
    if (settings.canEnabled)
        addFrame (FrameSets::canSet, settings.canAnimEnabled
                                         ? FrameSets::shownFrame (position, FrameSets::canExponent, FrameSets::canFrames)
                                         : 1);
    if (settings.bgEnabled)
        addFrame (FrameSets::backgroundSet (settings.themeMode),
                  settings.bgAnimEnabled
                      ? FrameSets::shownFrame (position, FrameSets::backgroundExponent, FrameSets::backgroundFrames)
                      : 1);
    return sources;
}

void ArtworkPrefetch::start (const BCAP& processor)
{
    auto& state = prefetch();
    // exchange returns the previous flag, so only the first call goes on.
    if (std::exchange (state.started, true))
        return;
    AppSettings settings;
    settings.readFrom (AppFolders::settingsFile());
    const auto position = processor.apvts.getRawParameterValue (ParameterIds::grask)->load();
    state.sources = firstPicture (settings, position);
    state.decoded.resize (state.sources.size());
    state.tinted.resize (state.sources.size());
    // The worker count is the least of 3, the number of sources and the hardware thread count (at
    // least 1): 10 sources on a 2-thread machine give 2 workers.
    const auto workerCount = std::min ({ maxWorkers, state.sources.size(), (size_t) std::max (1u, std::thread::hardware_concurrency()) });
    for (size_t i = 0; i < workerCount; ++i)
        state.workers.emplace_back ([&state]
        {
            // From the end: the frames, listed last, take longest.
            for (auto taken = state.next++; taken < state.sources.size(); taken = state.next++)
            {
                // taken 0 maps to the last index, so the frames are decoded first.
                const auto index = state.sources.size() - 1 - taken;
                const auto& source = state.sources[index];
                state.decoded[index] = juce::ImageFileFormat::loadFrom (source.data, (size_t) source.size);
                for (const auto tint : source.tints)
                    state.tinted[index].push_back (makeTintedCopy (state.decoded[index], tint));
            }
        });
}

void ArtworkPrefetch::handOver()
{
    auto& state = prefetch();
    // An empty list means start never ran or handOver has already joined.
    if (state.workers.empty())
        return;
    // Joining before reading means every worker's writes to decoded and tinted are complete and
    // visible here.
    state.join();
    for (size_t i = 0; i < state.sources.size(); ++i)
    {
        juce::ImageCache::addImageToCache (state.decoded[i], EmbeddedImages::cacheKey (state.sources[i].data));
        for (size_t t = 0; t < state.tinted[i].size(); ++t)
            fileTintedCopy (state.decoded[i], state.sources[i].tints[t], state.tinted[i][t]);
    }
    // The vectors are emptied once their images have been handed on, while sources stays.
    state.decoded.clear();
    state.tinted.clear();
}

void ArtworkPrefetch::releaseUnused()
{
    forgetTintedCopies();
    juce::ImageCache::releaseUnusedImages();
}
