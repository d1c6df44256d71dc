/*
 * Checks that the artwork decoded ahead of the editor is what the editor then shows. firstPicture
 * picks frame sources from the settings and the knob position by the same FrameSets rule the
 * editor uses. After start and handOver those images wait in the image cache, and a newly built
 * editor takes them from there instead of decoding its own.
 */
#include "ui/editor/EditorFixture.h"

#include "engine/processor/ParameterIds.h"
#include "resources/EmbeddedAssets.h"
#include "ui/controls/EmbeddedImages.h"
#include "ui/controls/ImageTint.h"
#include "ui/editor/ArtworkPrefetch.h"
#include "ui/editor/FrameSets.h"

#include <algorithm>

namespace
{
bool holds (const std::vector<ArtworkPrefetch::Source>& sources, const char* data)
{
    // Sources match by data pointer, so a hit means the same embedded bytes, not an equal copy.
    return std::any_of (sources.begin(), sources.end(), [data] (const auto& s) { return s.data == data; });
}

const char* frame (const char* set, int number)
{
    int size = 0;
    // frameData also reports a size, which is not needed here; the pointer alone identifies a
    // frame.
    return FrameSets::frameData (set, number, size);
}
} // namespace

// The frames decoded ahead are the ones the editor then shows, by the same switches and rule.
TEST (ArtworkPrefetch, TakesTheFramesTheSettingsShowAtTheKnobsPosition)
{
    // Position 0.3 must map to a frame other than 1 in both sets, or an animated and a still
    // choice would pick the same frame and the cases could not tell them apart.
    constexpr float position = 0.3f;
    const int canShown = FrameSets::shownFrame (position, FrameSets::canExponent, FrameSets::canFrames);
    const int backgroundShown = FrameSets::shownFrame (position, FrameSets::backgroundExponent, FrameSets::backgroundFrames);
    ASSERT_NE (canShown, 1);
    ASSERT_NE (backgroundShown, 1);

    struct Case
    {
        const char* what;
        bool can, canAnimated, background, backgroundAnimated;
        int theme;
        std::vector<const char*> frames;
    };
    // Animated layers take the frame at the position and still ones frame 1; theme 0 takes the
    // dark background, theme 1 the light one, and with both layers off no frame is taken.
    const Case cases[] = {
        { "defaults", true, true, true, false, 0, { frame ("can", canShown), frame ("bgdark", 1) } },
        { "still can, animated light background", true, false, true, true, 1,
          { frame ("can", 1), frame ("bglight", backgroundShown) } },
        { "neither", false, true, false, true, 2, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        AppSettings settings;
        settings.canEnabled = c.can;
        settings.canAnimEnabled = c.canAnimated;
        settings.bgEnabled = c.background;
        settings.bgAnimEnabled = c.backgroundAnimated;
        settings.themeMode = c.theme;
        const auto sources = ArtworkPrefetch::firstPicture (settings, position);

        for (const auto* data : c.frames)
            EXPECT_TRUE (holds (sources, data));
        // The freeze and logo pictures are taken whatever the switches.
        EXPECT_TRUE (holds (sources, EmbeddedAssets::freeze_png));
        EXPECT_TRUE (holds (sources, EmbeddedAssets::logo_png));
        EXPECT_TRUE (std::all_of (sources.begin(), sources.end(), [] (const auto& s) { return s.data != nullptr && s.size > 0; }));
        // In every case eight sources come besides the frames, so the count catches a frame taken
        // for a disabled layer.
        EXPECT_EQ (sources.size(), 8 + c.frames.size());
    }
}

// What was decoded ahead waits in the image cache, and the editor made next shows those very
// pictures instead of decoding its own.
TEST (ArtworkPrefetch, TheEditorMadeAfterTheHandOverShowsThePicturesDecodedAhead)
{
    const auto settings = quietSettings();
    // Written to the settings file before start, so the prefetch and the firstPicture call below
    // work from the same settings.
    ASSERT_TRUE (settings.writeTo (AppFolders::settingsFile()));
    BCAP processor;
    ArtworkPrefetch::start (processor);
    ArtworkPrefetch::handOver();

    const auto position = processor.apvts.getRawParameterValue (ParameterIds::grask)->load();
    for (const auto& source : ArtworkPrefetch::firstPicture (settings, position))
    {
        // cacheKey gives the hash a data pointer is cached under; an invalid image means it was
        // never decoded ahead.
        const auto image = juce::ImageCache::getFromHashCode (EmbeddedImages::cacheKey (source.data));
        EXPECT_TRUE (image.isValid());
        // A copy tinted ahead comes back each time; one tinted now would be new each time.
        for (const auto tint : source.tints)
            EXPECT_EQ (tintImage (image, tint).getPixelData(), tintImage (image, tint).getPixelData());
    }

    // The editor is built only after the cache is filled, so matching pixel-data pointers prove it
    // reused the cached image rather than decoding equal pixels again.
    BCAPE editor (processor);
    const auto cached = [] (const char* set, int number)
    { return juce::ImageCache::getFromHashCode (EmbeddedImages::cacheKey (frame (set, number))).getPixelData(); };
    ASSERT_EQ (editor.canFrames.size(), 1u);
    EXPECT_EQ (editor.canFrames[0].getPixelData(),
               cached ("can", FrameSets::shownFrame (position, FrameSets::canExponent, FrameSets::canFrames)));
    ASSERT_EQ (editor.bgDarkFrames.size(), 1u);
    // The still dark background shows frame 1, the one firstPicture took for it.
    EXPECT_EQ (editor.bgDarkFrames[0].getPixelData(), cached ("bgdark", 1));
}
