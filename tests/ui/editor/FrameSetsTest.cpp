/*
 * Tests how the editor decodes its frame sets: the can animation and one background list per
 * theme. At start-up only one frame per set is decoded, the frame for the current parameter
 * position. decodeRemainingFrames fills in the rest later through the message loop, and the
 * preview pointers are cleared once that is done. loadCanFrames and loadBackgroundFrames keep a
 * list that already holds the wanted count, but replace a single shown frame with the first frame
 * when the animation is off. The Backdrop tests cover the blurred snapshot at a third of the panel
 * size, its window-size scaling, the exclusion of open screens and the blur's symmetry.
 */
#include "ui/editor/EditorFixture.h"
#include "ui/editor/FrameSets.h"

#include "engine/processor/ParameterIds.h"
#include "support/MessagePump.h"

#include <algorithm>
#include <cstring>

namespace
{
// The pixel buffer's address identifies a decode, so an unchanged pointer means the image was not
// decoded again.
const void* pixelsOf (const juce::Image& image)
{
    return image.getPixelData();
}

// Compares width * pixelStride bytes per row, so any padding past the last pixel of a line is
// ignored.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return false;
    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), (size_t) (a.getWidth() * da.pixelStride)) != 0)
            return false;
    return true;
}

TEST (FrameSets, AnAnimatedSetOpensWithTheFrameItShowsAndGetsTheRestAfterThePaint)
{
    auto settings = quietSettings();
    settings.bgAnimEnabled = true;
    ASSERT_TRUE (settings.writeTo (AppFolders::settingsFile()));
    BCAP processor;
    processor.apvts.getParameter (ParameterIds::grask)->setValueNotifyingHost (0.5f);
    // The real value is read back because frameIndexFor takes the parameter's own value, not the
    // normalised one.
    const auto position = processor.apvts.getRawParameterValue (ParameterIds::grask)->load();
    const int canShown = QmImgAni::frameIndexFor (position, 0.5f, FrameSets::canFrames);
    const int backgroundShown = QmImgAni::frameIndexFor (position, 1.0f, FrameSets::backgroundFrames);
    // Frame 0 would look the same as a static first frame, so a non-zero index makes the check
    // tell the shown frame apart.
    ASSERT_GT (canShown, 0);

    auto editor = std::make_unique<BCAPE> (processor);
    ASSERT_EQ (editor->canFrames.size(), 1u);
    ASSERT_EQ (editor->bgDarkFrames.size(), 1u);
    // decode numbers images from 1, so frame index k is image k + 1; for example, a shown index of
    // 3 is compared with decode (canSet, 4).
    EXPECT_TRUE (samePixels (editor->canFrames[0], FrameSets::decode (FrameSets::canSet, 1 + canShown)));
    EXPECT_TRUE (samePixels (editor->bgDarkFrames[0], FrameSets::decode (FrameSets::backgroundSet (0), 1 + backgroundShown)));

    // Called directly. Completion is observed as both preview pointers turning null while messages
    // are pumped.
    editor->decodeRemainingFrames();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return editor->canPreview == nullptr && editor->backgroundPreview == nullptr; },
                                    patientDeadlineMs));
    ASSERT_EQ (editor->canFrames.size(), (size_t) FrameSets::canFrames);
    ASSERT_EQ (editor->bgDarkFrames.size(), (size_t) FrameSets::backgroundFrames);
    EXPECT_TRUE (std::all_of (editor->canFrames.begin(), editor->canFrames.end(), [] (auto& f) { return f.isValid(); }));
    // Once the full sets arrive, the animations still show the same frame as before.
    EXPECT_EQ (editor->canAnimation.getFrameIndex(), canShown);
    EXPECT_EQ (editor->bgAnimation.getFrameIndex(), backgroundShown);

    editor.reset();

    // The count rule does not take a list that holds only the frame shown for a decoded set.
    BCAPE second (processor);
    // Turning the animation off after construction makes the wanted frame the first one, but the
    // held frame is the shown index, which is above 0, so it must be replaced.
    second.canAnimEnabled = false;
    second.loadCanFrames();
    ASSERT_EQ (second.canFrames.size(), 1u);
    EXPECT_TRUE (samePixels (second.canFrames[0], FrameSets::decode (FrameSets::canSet, 1)));
}

TEST (FrameSets, CountFollowsTheAnimationSwitchesAndDecodesOnce)
{
    auto settings = quietSettings();
    settings.canAnimEnabled = false;
    EditorFixture fixture (settings);
    auto& editor = *fixture.editor;

    EXPECT_EQ (editor.canFrames.size(), 1u);
    EXPECT_EQ (editor.bgDarkFrames.size(), 1u);
    // The light theme is not active, so none of its frames are decoded.
    EXPECT_TRUE (editor.bgLightFrames.empty());

    // The argument is a theme index; 1 selects the light list.
    editor.loadBackgroundFrames (1);
    ASSERT_EQ (editor.bgLightFrames.size(), 1u);
    EXPECT_EQ (editor.bgLightFrames[0].getWidth(), 1280);
    const auto* firstDecode = pixelsOf (editor.bgLightFrames[0]);
    editor.loadBackgroundFrames (1);
    EXPECT_EQ (pixelsOf (editor.bgLightFrames[0]), firstDecode) << "a list that holds the count is not decoded again";

    // Turning the background animation on raises the wanted count to the full set. Only the light
    // list is reloaded, so the dark list stays at one frame.
    editor.bgAnimEnabled = true;
    editor.loadBackgroundFrames (1);
    EXPECT_EQ (editor.bgLightFrames.size(), (size_t) FrameSets::backgroundFrames);
    EXPECT_EQ (editor.bgDarkFrames.size(), 1u) << "other themes keep their frames until loaded again";
    for (const auto& frame : editor.bgLightFrames)
        EXPECT_TRUE (frame.isValid());

    editor.canAnimEnabled = true;
    editor.loadCanFrames();
    ASSERT_EQ (editor.canFrames.size(), (size_t) FrameSets::canFrames);
    EXPECT_EQ (editor.canFrames.back().getWidth(), 320);
    EXPECT_EQ (editor.canFrames.back().getHeight(), 900);
}

TEST (FrameSets, ThemesPickTheirOwnListAndSet)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    // Themes 7 and -1 lie outside 0..2, and both fall back to the dark list and set.
    const struct
    {
        int theme;
        std::vector<juce::Image>* list;
        const char* set;
    } cases[] = {
        { 0, &editor.bgDarkFrames, "bgdark" }, { 1, &editor.bgLightFrames, "bglight" },
        { 2, &editor.bgPbFrames, "bgpb" },     { 7, &editor.bgDarkFrames, "bgdark" },
        { -1, &editor.bgDarkFrames, "bgdark" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.theme);
        EXPECT_EQ (&editor.backgroundFrames (c.theme), c.list);
        EXPECT_STREQ (FrameSets::backgroundSet (c.theme), c.set);
    }

    // The three themes' first frames are different pictures.
    for (int theme = 0; theme < 3; ++theme)
        editor.loadBackgroundFrames (theme);
    // The centre pixel of a 1280 x 960 frame.
    const auto pixel = [] (const std::vector<juce::Image>& frames) { return frames.at (0).getPixelAt (640, 480); };
    EXPECT_NE (pixel (editor.bgDarkFrames), pixel (editor.bgLightFrames));
    EXPECT_NE (pixel (editor.bgLightFrames), pixel (editor.bgPbFrames));
}

TEST (FrameSets, StartUpDecodesOnlyWhatTheSettingsShow)
{
    struct Case
    {
        const char* what;
        bool bg, can;
        int theme;
        size_t dark, light, canFrames;
    };
    // Columns are: background on, can on, theme, then the expected sizes of the dark, light and
    // can lists. With the background off, no background frames are decoded and the logo shows
    // instead.
    const Case cases[] = {
        { "defaults", true, true, 0, 1, 0, 1 },
        { "light theme", true, true, 1, 0, 1, 1 },
        { "can off", true, false, 0, 1, 0, 0 },
        { "background off", false, true, 1, 0, 0, 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto settings = quietSettings();
        settings.bgEnabled = c.bg;
        settings.canEnabled = c.can;
        settings.themeMode = c.theme;
        EditorFixture fixture (settings);
        auto& editor = *fixture.editor;
        EXPECT_EQ (editor.bgDarkFrames.size(), c.dark);
        EXPECT_EQ (editor.bgLightFrames.size(), c.light);
        EXPECT_EQ (editor.canFrames.size(), c.canFrames);
        EXPECT_EQ (editor.bgAnimation.isVisible(), c.bg);
        EXPECT_EQ (editor.logoComponent.isVisible(), ! c.bg);
        EXPECT_EQ (editor.canAnimation.isVisible(), c.can);
    }
}

TEST (Backdrop, IsAThirdOfThePanelInEachDirection)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    const struct
    {
        int width, height, backdropWidth, backdropHeight;
    } cases[] = { { 1280, 960, 426, 320 }, { 641, 481, 213, 160 } };
    for (const auto& c : cases)
    {
        editor.setBounds (0, 0, c.width, c.height);
        editor.makeBlurredSnapshot();
        EXPECT_EQ (editor.backdropImage.getWidth(), c.backdropWidth);
        EXPECT_EQ (editor.backdropImage.getHeight(), c.backdropHeight);
    }

    const auto previous = editor.backdropImage;
    editor.setBounds (0, 0, 0, 0);
    editor.makeBlurredSnapshot();
    // A zero-size panel leaves the previous image in place.
    EXPECT_EQ (editor.backdropImage, previous) << "an empty panel keeps the last backdrop";
}

TEST (Backdrop, ScreensGetItAtTheWindowSizeAsAStretchWouldDrawIt)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    for (const auto& [width, height] : { std::pair { 1280, 960 }, std::pair { 641, 481 } })
    {
        editor.setBounds (0, 0, width, height);
        editor.makeBlurredSnapshot();
        // The result is scaled to the local bounds. An equal image from a second call at the same
        // size shows the scaling is cached.
        const auto scaled = editor.screenBackdropImage();
        ASSERT_EQ (scaled.getBounds(), editor.getLocalBounds());
        EXPECT_EQ (editor.screenBackdropImage(), scaled) << "scaled once per size";

        juce::Image stretched (juce::Image::ARGB, width, height, true);
        {
            juce::Graphics g (stretched);
            g.drawImage (editor.backdropImage, stretched.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        }
        // Two corners and an interior point must match a stretchToFit drawing of the same
        // backdrop.
        for (const auto& [x, y] : { std::pair { 0, 0 }, std::pair { width / 2, height / 3 }, std::pair { width - 1, height - 1 } })
            EXPECT_EQ (scaled.getPixelAt (x, y), stretched.getPixelAt (x, y)) << width << " at " << x << "," << y;
    }

    editor.blurEnabled = false;
    // With blur off there is no screen backdrop at all.
    EXPECT_FALSE (editor.screenBackdropImage().isValid());
}

TEST (Backdrop, LeavesOutOpenScreensAndKeepsThemOpen)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    editor.setSize (1280, 960);
    editor.makeBlurredSnapshot();
    const auto without = editor.backdropImage.createCopy();

    // A screen that paints white over everything would show in the backdrop if it stayed.
    struct White : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
    } white;
    // A white child on the settings overlay covers the whole window while the overlay is visible.
    editor.settingsOverlay.addAndMakeVisible (white);
    white.setBounds (editor.getLocalBounds());
    editor.settingsOverlay.setVisible (true);

    editor.makeBlurredSnapshot();
    EXPECT_TRUE (editor.settingsOverlay.isVisible());
    // (213, 160) is the centre of the 426 x 320 backdrop. It must be neither white nor different
    // from the snapshot taken without the overlay.
    EXPECT_FALSE (editor.backdropImage.getPixelAt (213, 160).getBrightness() > 0.99f);
    EXPECT_EQ (editor.backdropImage.getPixelAt (213, 160), without.getPixelAt (213, 160));
    editor.settingsOverlay.removeChildComponent (&white);
}

// JUCE 7.0.5 convolves an image that nobody else shares into itself and smears it towards
// the bottom right; the backdrop blur must spread a point evenly.
TEST (Backdrop, BlurIsSymmetric)
{
    // A white square that the reduction to a third turns into pixels 49..51 of 100.
    struct Square : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colours::black);
            g.setColour (juce::Colours::white);
            g.fillRect (147, 147, 9, 9);
        }
    } picture;
    picture.setOpaque (true);
    picture.setSize (300, 300);

    const auto blurred = blurredBackdrop (picture);
    ASSERT_EQ (blurred.getWidth(), 100);
    const auto level = [&] (int x, int y) { return blurred.getPixelAt (x, y).getBrightness(); };
    // Light spreads past the square's edge at 49, so the blur reaches at least two pixels out.
    EXPECT_GT (level (47, 50), 0.0f);
    for (int d = 2; d <= 4; ++d)
    {
        // Mirror pairs about pixel 50, checked horizontally, vertically and diagonally, must agree
        // within 0.02 brightness.
        EXPECT_NEAR (level (50 - d, 50), level (50 + d, 50), 0.02f) << d;
        EXPECT_NEAR (level (50, 50 - d), level (50, 50 + d), 0.02f) << d;
        EXPECT_NEAR (level (50 - d, 50 - d), level (50 + d, 50 + d), 0.02f) << d;
    }
}
} // namespace
