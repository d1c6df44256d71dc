#include "ui/editor/ArtworkPrefetch.h"

#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"
#include "resources/EmbeddedAssets.h"
#include "services/AppFolders.h"
#include "ui/controls/EmbeddedImages.h"
#include "ui/editor/AppSettings.h"
#include "ui/editor/FrameSets.h"

#include <thread>
#include <utility>
#include <vector>

namespace
{
struct Prefetch
{
    ~Prefetch()
    {
        if (worker.joinable())
            worker.join();
    }

    std::thread worker;
    bool started = false;
    // Written by the worker only, read after it is joined.
    std::vector<std::pair<const char*, juce::Image>> decoded;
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
    std::vector<Source> sources { { freeze_png, freeze_pngSize }, { edit_png, edit_pngSize },
                                  { logo_png, logo_pngSize },     { logo_alpha_clipped_png, logo_alpha_clipped_pngSize },
                                  { gear_png, gear_pngSize },     { dice_png, dice_pngSize },
                                  { sun_png, sun_pngSize },       { moon_png, moon_pngSize } };
    const auto addFrame = [&sources] (const char* set, int number)
    {
        int size = 0;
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
    if (std::exchange (state.started, true))
        return;
    AppSettings settings;
    settings.readFrom (AppFolders::settingsFile());
    const auto position = processor.apvts.getRawParameterValue (ParameterIds::grask)->load();
    state.worker = std::thread ([&state, sources = firstPicture (settings, position)]
    {
        for (const auto& source : sources)
            state.decoded.emplace_back (source.data, juce::ImageFileFormat::loadFrom (source.data, (size_t) source.size));
    });
}

void ArtworkPrefetch::handOver()
{
    auto& state = prefetch();
    if (! state.worker.joinable())
        return;
    state.worker.join();
    for (const auto& [data, image] : state.decoded)
        juce::ImageCache::addImageToCache (image, EmbeddedImages::cacheKey (data));
    state.decoded.clear();
}

void ArtworkPrefetch::releaseUnused() { juce::ImageCache::releaseUnusedImages(); }
