/*
 * Renders every LFO visualizer panel, plus the plain scope, into one labelled grid image for two
 * window sizes and writes each grid as a PNG, then checks two drawing rules by sampling single
 * pixels. The make functions build each panel with fixed settings and editor-like colours. inMode
 * puts a built panel into the state of one of four columns, and writePanelGallery snapshots a
 * freshly built component for every row and column into the grid. Each test opens a
 * ScopedLayoutSize before building any panel and keeps it alive until rendering ends.
 */
#include "PanelMouseEvent.h"
#include "resources/EmbeddedAssets.h"
#include "support/ScopedLayoutSize.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/FlangerVisualizer.h"
#include "ui/visualizers/LfoFilterVisualizer.h"
#include "ui/visualizers/PhaserVisualizer.h"
#include "ui/visualizers/ReverbVisualizer.h"
#include "ui/visualizers/StereoVisualizerComponent.h"
#include "ui/visualizers/TremoloVisualizer.h"
#include "ui/visualizers/VisualizerComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Pixel spacing between cells and along the outer edges of the grid.
constexpr int gap = 12;
// Width of the left strip holding the row names; cells start at x = labelWidth + gap.
constexpr int labelWidth = 110;
// Height of the strip of column titles; the first row starts at y = headerHeight.
constexpr int headerHeight = 28;

// Colours, caption and pulse phase shared by every LfoPanel factory except the tremolo one, which
// sets border and grid itself and takes no caption.
void styleLikeTheEditor (LfoPanel& panel, const juce::String& caption)
{
    panel.setBorderColour (bgMid);
    panel.setGridColour (bgRaised);
    panel.setLabel (caption);
    // A constant phase, so every run draws the pulse at the same point.
    panel.setPulsePhase (0.25f);
}

std::unique_ptr<CombFilterVisualizer> makeComb()
{
    auto p = std::make_unique<CombFilterVisualizer>();
    styleLikeTheEditor (*p, "freq");
    p->setCurveColour (accentDark);
    p->setFeedback (0.8f);
    p->setFrequency (0.45f);
    p->setLfoDepth (0.5f);
    p->setLfoMode (2);
    p->setLfoPhase (0.2f);
    p->setLfoPhaseOffset (0.3f);
    p->setLfoRate (6.0f);
    p->setLfoShape (3);
    return p;
}

std::unique_ptr<FlangerVisualizer> makeFlanger()
{
    auto p = std::make_unique<FlangerVisualizer>();
    styleLikeTheEditor (*p, "flange");
    p->setTraceColour (accentBright);
    p->setDepth (0.7f);
    p->setRate (2.0f, 0.01f, 20.0f);
    p->setLfoDepth (0.4f);
    p->setLfoRate (10.0f);
    p->setLfoPhaseOffset (0.6f);
    p->setLfoShape (1);
    // Thirty calls of 0.025 advance the panel by 0.75 in total before it is drawn.
    for (int i = 0; i < 30; ++i)
        p->advance (0.025);
    return p;
}

std::unique_ptr<PhaserVisualizer> makePhaser()
{
    auto p = std::make_unique<PhaserVisualizer>();
    styleLikeTheEditor (*p, "depth");
    p->setTraceColour (accentBright);
    p->setDepth (0.6f);
    p->setRate (1.0f, 0.01f, 20.0f);
    p->setLfoDepth (0.7f);
    p->setLfoFree (true);
    p->setLfoRate (4.3f);
    p->setLfoRateHz (0.25f);
    p->setLfoPhaseOffset (0.85f);
    p->setLfoShape (4);
    // Each step sets the LFO phase before advancing, from 0 up to 0.03 × 19 = 0.57, with twenty
    // advances of 0.025.
    for (int i = 0; i < 20; ++i)
    {
        p->setLfoPhase (0.03f * static_cast<float> (i));
        p->advance (0.025);
    }
    return p;
}

std::unique_ptr<LfoFilterVisualizer> makeLowPass()
{
    auto p = std::make_unique<LfoFilterVisualizer>();
    styleLikeTheEditor (*p, "cutoff");
    p->setResponseColour (accentDark);
    p->setCutoff (2000.0f);
    p->setResonance (1.4f);
    p->setLfoDepth (0.4f);
    p->setLfoMode (2);
    p->setLfoPhase (0.1f);
    p->setLfoPhaseOffset (0.15f);
    p->setLfoRate (9.0f);
    p->setLfoShape (2);
    return p;
}

// Decodes image bytes through the image cache, which can hand back an already decoded image for
// the same data.
juce::Image embedded (const char* data, int size) { return juce::ImageCache::getFromMemory (data, size); }

std::unique_ptr<LfoFilterVisualizer> makeSaturation()
{
    auto p = std::make_unique<LfoFilterVisualizer>();
    styleLikeTheEditor (*p, "sat");
    p->setShowFilterResponse (false);
    // Three 256-point curves: the transfer curve and the lower and upper curves passed as the
    // modulation range.
    std::vector<float> transfer (256), lower (256), upper (256);
    for (size_t i = 0; i < transfer.size(); ++i)
    {
        // Maps index 0..255 onto -1..1: i = 0 gives -1, i = 255 gives 1, and i = 128 gives about
        // 0.004.
        const float x = static_cast<float> (i) / 255.0f * 2.0f - 1.0f;
        // tanh's -1..1 output is rescaled to 0..1. Drive 2.5 is the drawn curve, while 1.5 and 4.0
        // give the softer and steeper bounds. At x = 1, tanh(2.5) ≈ 0.987 becomes about 0.993.
        transfer[i] = std::tanh (2.5f * x) * 0.5f + 0.5f;
        lower[i] = std::tanh (1.5f * x) * 0.5f + 0.5f;
        upper[i] = std::tanh (4.0f * x) * 0.5f + 0.5f;
    }
    p->setCurve (0, transfer.data(), static_cast<int> (transfer.size()));
    p->setCurveColour (0, accentBright);
    p->setModulationCurves (lower, upper);
    p->setLfoDepth (0.6f);
    p->setLfoMode (1);
    p->setLfoRate (12.0f);
    p->setModeIcons (embedded (EmbeddedAssets::sun_png, EmbeddedAssets::sun_pngSize),
                     embedded (EmbeddedAssets::moon_png, EmbeddedAssets::moon_pngSize));
    p->setModeIconBlend (0.3f);
    p->setModeIconsVisible (true);
    return p;
}

std::unique_ptr<ReverbVisualizer> makeReverb()
{
    auto p = std::make_unique<ReverbVisualizer>();
    styleLikeTheEditor (*p, "room");
    p->markerColour = accentBright;
    p->setAccentColour (0, accentBright);
    p->setAccentColour (1, accentDark);
    p->setMix (0.45f);
    p->setSize (0.6f);
    p->setLfoDepth (0.5f);
    p->setLfoMode (2);
    p->setLfoRate (5.0f);
    p->setLfoPhaseOffset (0.4f);
    return p;
}

std::unique_ptr<StereoVisualizerComponent> makeStereo()
{
    auto p = std::make_unique<StereoVisualizerComponent>();
    styleLikeTheEditor (*p, "noise");
    p->markerColour = accentBright;
    p->setAccentColours (accentBright, accentDark);
    // The clock always returns 12.3, so the shimmer is drawn at the same moment in every run.
    p->setShimmerClock ([] { return 12.3; });
    p->setBaseWidthAndNoise (0.3f, 0.3f);
    p->setWidthAndNoise (0.45f, 0.55f);
    p->setLfoDepth (0.4f);
    p->setLfoMode (2);
    p->setLfoRate (11.0f);
    p->setLfoPhaseOffset (0.7f);
    return p;
}

// morph goes straight to setShape; the gallery passes 0.3, or 1.0 for the last column.
std::unique_ptr<TremoloVisualizer> makeTremolo (float morph)
{
    auto p = std::make_unique<TremoloVisualizer>();
    p->setBorderColour (bgMid);
    p->setGridColour (bgRaised);
    p->setGainColour (accentDark);
    p->setVibratoColour (accentBright);
    p->setTremoloDepth (0.7f);
    p->setVibratoDepth (0.3f);
    p->setShape (morph);
    p->setLfoRate (3.0f);
    p->setLfoRateHz (2.0f);
    p->setLfoPhaseOffset (0.35f);
    // 181 pushes with phase 2i/60 wrapped into [0, 1) and time 1 + i/60. Time spans 1 to 4 while
    // the phase wraps every 30 pushes, giving six cycles. At i = 30 the phase is 0 and the time is
    // 1.5.
    for (int i = 0; i <= 180; ++i)
        p->pushLfoPhase (std::fmod (2.0f * static_cast<float> (i) / 60.0f, 1.0f), 1.0 + i / 60.0);
    return p;
}

// Only the cell's size is used. The component is resized to it and snapshotted at scale 1 with
// clipping to its own bounds.
juce::Image snapshot (juce::Component& c, juce::Rectangle<int> cell)
{
    c.setSize (cell.getWidth(), cell.getHeight());
    return c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f);
}

// One gallery row: make is called once per column and returns a new component each time.
struct Row
{
    const char* name;
    std::function<std::unique_ptr<juce::Component> (int column)> make;
};

// Columns: normal, normal with the pointer over the panel, phase edit, shape edit.
std::unique_ptr<juce::Component> inMode (std::unique_ptr<LfoPanel> panel, int column)
{
    // The hovered column calls mouseEnter directly with an event at the panel's origin.
    if (column == 1)
        panel->mouseEnter (mouseEventAt (*panel, {}));
    // Both edit modes are set on every call. Columns 0 and 1 have both off, and columns 2 and 3
    // turn on only phase or only shape editing.
    panel->setPhaseEditMode (column == 2);
    panel->setShapeEditMode (column == 3);
    return panel;
}

// Every panel in every mode as the window shows them: at the panel size of the editor's layout
// (a fifth of the window wide, half that high).
void writePanelGallery (int windowWidth, int windowHeight)
{
    const controltest::ScopedLayoutSize layout (windowWidth, windowHeight);
    // A 1280-wide window gives 256 × 128 cells; a 640-wide one gives 128 × 64.
    const int cellWidth = windowWidth / 5, cellHeight = cellWidth / 2;

    const std::vector<Row> rows {
        { "scope", [] (int column) -> std::unique_ptr<juce::Component> {
             auto scope = std::make_unique<VisualizerComponent>();
             // The scope uses the columns differently: column 2 swaps the axes, column 3 hides the
             // grid, and columns 0 and 1 draw alike.
             scope->showTestPattern();
             scope->setCurveColour (0, accentBright);
             scope->setCurveColour (1, accentDark);
             scope->setBorderColour (bgMid);
             scope->gridColour = bgRaised;
             scope->setSwapAxes (column == 2);
             scope->setShowGrid (column != 3);
             return scope;
         } },
        { "comb", [] (int column) { return inMode (makeComb(), column); } },
        { "flanger", [] (int column) { return inMode (makeFlanger(), column); } },
        { "phaser", [] (int column) { return inMode (makePhaser(), column); } },
        { "low-pass", [] (int column) { return inMode (makeLowPass(), column); } },
        { "saturation", [] (int column) { return inMode (makeSaturation(), column); } },
        { "reverb", [] (int column) { return inMode (makeReverb(), column); } },
        { "stereo", [] (int column) { return inMode (makeStereo(), column); } },
        // No shape editing: the last column shows the rising-ramp morph instead.
        { "tremolo", [] (int column) { return inMode (makeTremolo (column == 3 ? 1.0f : 0.3f), column); } },
    };
    const char* columns[] { "normal", "hovered", "phase edit", "shape edit" };
    constexpr int numColumns = 4;

    // For 1280 × 960: width = 110 + 4 × (256 + 12) + 12 = 1194. With nine rows, height = 28 + 9 ×
    // (128 + 12) + 12 = 1300.
    const int width = labelWidth + numColumns * (cellWidth + gap) + gap;
    const int height = headerHeight + static_cast<int> (rows.size()) * (cellHeight + gap) + gap;
    // The final true clears the new image before the background fill.
    juce::Image gallery (juce::Image::RGB, width, height, true);
    juce::Graphics g (gallery);
    g.fillAll (bgDark);
    g.setFont (displayFont (20.0f));
    g.setColour (textBright);

    for (int c = 0; c < numColumns; ++c)
        g.drawText (columns[c], labelWidth + gap + c * (cellWidth + gap), 0, cellWidth, headerHeight, juce::Justification::centred);

    for (size_t r = 0; r < rows.size(); ++r)
    {
        const int y = headerHeight + static_cast<int> (r) * (cellHeight + gap);
        g.setColour (textBright);
        g.drawText (rows[r].name, gap, y, labelWidth - gap, cellHeight, juce::Justification::centredLeft);
        for (int c = 0; c < numColumns; ++c)
        {
            // A new component per cell, so hover or edit state from one column is never on the
            // panel drawn in the next.
            auto component = rows[r].make (c);
            const auto image = snapshot (*component, { cellWidth, cellHeight });
            // An ASSERT in this void function returns from it, so a failed snapshot leaves no PNG
            // written.
            ASSERT_TRUE (image.isValid());
            g.drawImageAt (image, labelWidth + gap + c * (cellWidth + gap), y);
        }
    }

    // The output folder comes from a build-time definition.
    const auto folder = juce::File (VORLASH_TEST_OUTPUT_DIR);
    // Creating the folder also succeeds when it already exists.
    ASSERT_TRUE (folder.createDirectory());
    const auto file = folder.getChildFile ("visualizer-gallery-" + juce::String (windowWidth) + "x" + juce::String (windowHeight) + ".png");
    // JUCE's FileOutputStream writes at the end of an existing file, so the old PNG is removed
    // first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (gallery, out));
}

TEST (PanelGallery, EveryPanelInEveryModeInTheDefaultAndTheSmallestWindow)
{
    // The default window and the smallest one, giving two PNGs named by size.
    writePanelGallery (1280, 960);
    writePanelGallery (640, 480);
}

// The grid's horizontal lines are spaced by the height: on a tall panel they reach its
// lower half, where lines spaced by the width would never be.
TEST (PanelGallery, GridLinesFollowTheHeight)
{
    // Same layout size as the default gallery window.
    const controltest::ScopedLayoutSize layout (1280, 960);
    const std::vector<std::function<std::unique_ptr<LfoPanel>()>> makers {
        [] { return std::make_unique<CombFilterVisualizer>(); },
        [] { return std::make_unique<FlangerVisualizer>(); },
        [] { return std::make_unique<PhaserVisualizer>(); },
        [] { return std::make_unique<LfoFilterVisualizer>(); },
        [] { return std::make_unique<ReverbVisualizer>(); },
        [] { return std::make_unique<StereoVisualizerComponent>(); },
        [] { return std::make_unique<TremoloVisualizer>(); },
    };
    for (size_t i = 0; i < makers.size(); ++i)
    {
        auto panel = makers[i]();
        // Lime makes grid pixels stand out on the green channel against the dark plate.
        panel->setGridColour (juce::Colours::lime);
        // Four times taller than wide: lines spaced by the width would stop long before row 280.
        panel->setSize (100, 400);
        // Snapshot at scale 1, so pixel coordinates match the panel's own coordinates.
        const auto image = panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f);
        // Two neighbouring rows are sampled, since a line can fall on either one or straddle both
        // when anti-aliased.
        const auto a = image.getPixelAt (25, 279);
        const auto b = image.getPixelAt (25, 280);
        // The index names the failing panel by its position in makers.
        EXPECT_GT (std::max (a.getGreen(), b.getGreen()), 100) << "panel " << i;
        // Between the lines only the dark backing plate shows.
        EXPECT_LT (image.getPixelAt (25, 260).getGreen(), 40) << "panel " << i;
    }
}
} // namespace

// Where the low-pass response runs along the bottom of the panel it passes under the rate text;
// the text keeps a ring of plate round every glyph, so the curve never touches a letter.
TEST (PanelGallery, TheCurveNeverTouchesTheRateText)
{
    // The same layout size the gallery uses for its default window.
    const controltest::ScopedLayoutSize layout (1280, 960);
    const auto render = [] (bool withResponse) {
        auto panel = makeLowPass();
        panel->setShowFilterResponse (withResponse);
        // The panel is drawn twice at one size, with and without the response, so the pixels line
        // up one to one.
        panel->setSize (232, 118);
        return panel->createComponentSnapshot (panel->getLocalBounds(), true, 1.0f);
    };
    const auto bare = render (false);
    const auto crossed = render (true);
    // Bright pixels of low saturation count as text, as the coloured curve is not.
    const auto isLetter = [] (juce::Colour c) { return c.getBrightness() > 0.6f && c.getSaturation() < 0.4f; };
    // The halo's own soft edge may take a faint tint; the curve itself differs by far more.
    const auto differs = [] (juce::Colour a, juce::Colour b) {
        // Per-channel difference above which a pixel counts as changed by the curve rather than
        // tinted by the halo's edge.
        constexpr int faintTint = 48;
        return std::abs (a.getRed() - b.getRed()) > faintTint || std::abs (a.getGreen() - b.getGreen()) > faintTint
               || std::abs (a.getBlue() - b.getBlue()) > faintTint;
    };

    int letters = 0;
    int touched = 0;
    // Only the lower-right quarter is scanned, where the text sits. Stopping one short of the
    // right and bottom edges keeps the +1 neighbours inside the image, and starting at half the
    // size keeps the -1 neighbours inside too.
    for (int y = bare.getHeight() / 2; y < bare.getHeight() - 1; ++y)
        for (int x = bare.getWidth() / 2; x < bare.getWidth() - 1; ++x)
        {
            if (! isLetter (bare.getPixelAt (x, y)))
                continue;
            ++letters;
            // Each letter pixel and its four direct neighbours are compared, so a curve running
            // right beside a glyph counts as touching it.
            for (const auto& [dx, dy] : { std::pair (0, 0), std::pair (-1, 0), std::pair (1, 0), std::pair (0, -1), std::pair (0, 1) })
                touched += differs (bare.getPixelAt (x + dx, y + dy), crossed.getPixelAt (x + dx, y + dy)) ? 1 : 0;
        }
    // Guards against a pass with nothing checked, if no text was found at all.
    EXPECT_GT (letters, 20) << "the rate text was not found";
    EXPECT_EQ (touched, 0);
}
