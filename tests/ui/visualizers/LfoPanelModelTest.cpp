/*
 * Tests the model side of the LFO panels without pointer input. This covers rate clamping and
 * snapping, rejection of non-finite values, mutually exclusive edit modes, rate text, and each
 * visualizer's modulated settings. The animated panels (flanger, phaser and tremolo history) are
 * advanced by explicit time steps or timestamps, so results do not depend on a clock. The tremolo
 * history tests share a fixture that gives each test a fresh panel.
 */
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/FlangerVisualizer.h"
#include "ui/visualizers/LfoFilterVisualizer.h"
#include "ui/visualizers/PhaserVisualizer.h"
#include "ui/visualizers/StereoVisualizerComponent.h"
#include "ui/visualizers/TremoloVisualizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST (LfoPanelModel, RateSetterClampsAndSnapsUnlessFree)
{
    struct Case { bool tremolo, free; float in, out; };
    // A locked rate rounds to the nearest step and clamps to 0..16, or 0..10 on the tremolo. 7.5
    // and 8.5 both give 8, and 4.5 gives 4 while 5.5 gives 6, so halves go to even. A free rate
    // keeps 15.9, where a locked one gives 16.
    const Case cases[] {
        { false, false, 15.9f, 16.0f }, { false, false, 7.5f, 8.0f }, { false, false, 8.5f, 8.0f },
        { false, false, -3.0f, 0.0f }, { false, false, 20.0f, 16.0f }, { false, true, 15.9f, 15.9f },
        { true, false, 12.0f, 10.0f }, { true, false, 4.5f, 4.0f }, { true, false, 5.5f, 6.0f }, { true, true, 4.5f, 4.5f },
    };
    for (const auto& c : cases)
    {
        CombFilterVisualizer comb;
        TremoloVisualizer tremolo;
        // Both panels are built for every case, and the base-class reference picks the one the
        // case needs.
        LfoPanel& panel = c.tremolo ? static_cast<LfoPanel&> (tremolo) : comb;
        panel.setLfoFree (c.free);
        panel.setLfoRate (c.in);
        EXPECT_FLOAT_EQ (panel.getLfoRate(), c.out) << c.in << (c.tremolo ? " tremolo" : "");
    }
}

// After valid values are set, NaN and ±infinity go to every setter. The three getters must still
// report the earlier values.
TEST (LfoPanelModel, NonFiniteValuesAreIgnored)
{
    CombFilterVisualizer panel;
    panel.setLfoRate (3.0f);
    panel.setLfoDepth (0.4f);
    panel.setLfoPhaseOffset (0.6f);
    for (const float bad : { nan, inf, -inf })
    {
        panel.setLfoRate (bad);
        panel.setLfoDepth (bad);
        panel.setLfoPhaseOffset (bad);
        panel.setLfoPhase (bad);
        panel.setPulsePhase (bad);
        panel.setFeedback (bad);
        panel.setFrequency (bad);
    }
    EXPECT_FLOAT_EQ (panel.getLfoRate(), 3.0f);
    EXPECT_FLOAT_EQ (panel.getLfoDepth(), 0.4f);
    EXPECT_FLOAT_EQ (panel.getLfoPhaseOffset(), 0.6f);
}

// Enabling one edit mode turns the other off, so the last call wins.
TEST (LfoPanelModel, EditModesExcludeEachOther)
{
    CombFilterVisualizer panel;
    panel.setPhaseEditMode (true);
    panel.setShapeEditMode (true);
    EXPECT_FALSE (panel.isPhaseEditMode());
    EXPECT_TRUE (panel.isShapeEditMode());
    panel.setPhaseEditMode (true);
    EXPECT_TRUE (panel.isPhaseEditMode());
    EXPECT_FALSE (panel.isShapeEditMode());
}

TEST (LfoPanelModel, RateText)
{
    CombFilterVisualizer panel;
    // 7.5 snaps to step 8, which is "1/4" in the LFO label table.
    panel.setLfoRate (7.5f);
    EXPECT_EQ (panel.rateText(), "1/4");
    panel.setLfoFree (true);
    // In free mode the text shows the rate in Hz, in the same format as freeRateText.
    panel.setLfoRateHz (0.25f);
    EXPECT_EQ (panel.rateText(), "0.250 Hz");

    TremoloVisualizer tremolo;
    // A fresh tremolo is expected at step 5, "1/16". Step 10 is its last label.
    EXPECT_EQ (tremolo.rateText(), "1/16");
    tremolo.setLfoRate (10.0f);
    EXPECT_EQ (tremolo.rateText(), "1/128");
}

TEST (CombFilterVisualizer, LfoMovesThePictureWithItsPhaseOffset)
{
    CombFilterVisualizer panel;
    panel.setFeedback (0.5f);
    panel.setFrequency (0.5f);
    panel.setLfoDepth (0.5f);
    panel.setLfoShape (0);
    panel.setLfoPhase (0.0f);

    struct Case { int mode; float offset, feedback, position; };
    const Case cases[] {
        { 0, 0.0f, 0.5f, 0.75f }, // raised cosine at its top: +depth / 2
        { 0, 0.5f, 0.5f, 0.25f }, // the offset moves it to the bottom: -depth / 2
        { 1, 0.5f, 0.25f, 0.5f },
        { 2, 0.5f, 0.25f, 0.25f },
        { 3, 0.5f, 0.5f, 0.5f },
    };
    // The mode picks what the LFO moves. Mode 0 moves only the position and mode 1 only the
    // feedback. Mode 2 moves both and mode 3 neither. With offset 0.5 the shape sits at its
    // bottom, so a moved value drops by depth / 2: 0.5 - 0.25 = 0.25.
    for (const auto& c : cases)
    {
        panel.setLfoMode (c.mode);
        panel.setLfoPhaseOffset (c.offset);
        const auto s = panel.modulatedSettings();
        EXPECT_NEAR (s.feedback, c.feedback, 1.0e-5f) << "mode " << c.mode;
        EXPECT_NEAR (s.position, c.position, 1.0e-5f) << "mode " << c.mode;
    }

    // At depth 0.01 the position is expected to stay at exactly 0.5, not at 0.495.
    panel.setLfoDepth (0.01f);
    panel.setLfoMode (2);
    EXPECT_FLOAT_EQ (panel.modulatedSettings().position, 0.5f);
}

TEST (LfoFilterVisualizer, ModulationSweepsTwoOctavesAndClampsResonance)
{
    LfoFilterVisualizer panel;
    panel.setCutoff (1000.0f);
    panel.setResonance (1.5f);
    panel.setLfoDepth (0.5f);
    panel.setLfoPhase (0.25f);
    panel.setLfoPhaseOffset (0.75f); // phase + offset wraps to 0: raised cosine at its top, mod = +depth

    // In mode 2 a modulation of +0.5 doubles 1000 Hz to 2000 and raises resonance 1.5 to 2.0. Half
    // the depth is one octave, so full depth spans two.
    panel.setLfoMode (2);
    auto r = panel.modulatedResponse();
    EXPECT_NEAR (r.cutoffHz, 2000.0f, 0.5f);
    EXPECT_NEAR (r.resonance, 2.0f, 1.0e-5f);

    panel.setLfoDepth (1.0f);
    panel.setCutoff (10000.0f);
    // In mode 0 at full depth, 10000 Hz would reach 40000, so it is clamped to 20000 while the
    // resonance stays at 1.5.
    panel.setLfoMode (0);
    r = panel.modulatedResponse();
    EXPECT_FLOAT_EQ (r.cutoffHz, 20000.0f);
    EXPECT_FLOAT_EQ (r.resonance, 1.5f);

    // The non-finite cut-off and resonance are ignored, and mode 3 modulates nothing, so the last
    // valid 10000 Hz and 1.5 come back.
    panel.setCutoff (nan);
    panel.setResonance (inf);
    panel.setLfoMode (3);
    r = panel.modulatedResponse();
    EXPECT_FLOAT_EQ (r.cutoffHz, 10000.0f);
    EXPECT_FLOAT_EQ (r.resonance, 1.5f);
}

TEST (LfoFilterVisualizer, CurveListGrowsAndBoundsItsInput)
{
    LfoFilterVisualizer panel;
    const float values[] { 0.1f, 0.9f };
    // Setting curve 3 grows the list to four. Curves 0 to 2 stay empty, and the new curve is
    // white.
    panel.setCurve (3, values, 2);
    EXPECT_EQ (panel.getCurves().size(), 4);
    EXPECT_EQ (panel.getCurves().length (0), 0);
    EXPECT_EQ (panel.getCurves().length (3), 2);
    EXPECT_EQ (panel.getCurves().colour (3), juce::Colours::white);

    // A negative index, null data, and a negative count are each ignored. The list stays at four
    // and curves 1 and 2 stay empty.
    panel.setCurve (-1, values, 2);
    panel.setCurve (1, nullptr, 100);
    panel.setCurve (2, values, -5);
    EXPECT_EQ (panel.getCurves().size(), 4);
    EXPECT_EQ (panel.getCurves().length (1), 0);
    EXPECT_EQ (panel.getCurves().length (2), 0);
}

// One NaN or 1e30 among a curve's values once flattened the rest of it: the path now
// breaks at non-finite values and keeps huge ones within an area height of the panel.
TEST (LfoFilterVisualizer, FreeCurvesSurviveNonFiniteAndHugeValues)
{
    struct Case { float bad; int subPaths; };
    // NaN and infinity split the path into two sub-paths around the bad value. ±1e30 keeps one
    // sub-path, held within 100 px beyond the 12 to 112 band the bounds checks use.
    for (const auto& c : { Case { nan, 2 }, Case { inf, 2 }, Case { 1.0e30f, 1 }, Case { -1.0e30f, 1 } })
    {
        std::vector<float> values (64, 0.5f);
        values[20] = c.bad;
        const auto path = LfoFilterVisualizer::freeCurvePath (values, 124.0f, 124.0f);
        const auto bounds = path.getBounds();
        EXPECT_GE (bounds.getY(), 12.0f - 100.0f - 0.01f) << c.bad;
        EXPECT_LE (bounds.getBottom(), 112.0f + 100.0f + 0.01f) << c.bad;
        EXPECT_NEAR (bounds.getRight(), 112.0f, 0.01f) << c.bad;

        int starts = 0;
        // Counts the sub-paths by counting startNewSubPath elements.
        for (juce::Path::Iterator it (path); it.next();)
            starts += it.elementType == juce::Path::Iterator::startNewSubPath ? 1 : 0;
        EXPECT_EQ (starts, c.subPaths) << c.bad;

        LfoFilterVisualizer panel;
        // The response, grid and border are hidden so that only the free curve paints alpha into
        // the image.
        panel.setShowFilterResponse (false);
        panel.setGridColour (juce::Colours::transparentBlack);
        panel.setBorderColour (juce::Colours::transparentBlack);
        panel.setCurve (0, values.data(), static_cast<int> (values.size()));
        panel.setSize (124, 124);
        juce::Image image (juce::Image::ARGB, 124, 124, true);
        juce::Graphics g (image);
        panel.paint (g);
        // The line still runs at mid-height near the right end, far from the bad value.
        EXPECT_GT (image.getPixelAt (100, 62).getAlpha(), 100) << c.bad;
    }
}

TEST (FlangerVisualizer, SweepAdvancesInFloatingPoint)
{
    FlangerVisualizer panel;
    panel.setRate (0.5f, 0.01f, 20.0f);
    for (int i = 0; i < 4; ++i)
        panel.advance (0.025);
    // Four 25 ms ticks at 0.5 Hz sweep a quarter of that rate's share.
    EXPECT_NEAR (panel.getSweepPhase(), 4 * 0.025f * 0.5f * 0.25f, 1.0e-6f);
    // The travel per tick is 0.002 + 0.06 · (rate - 0.01) / (20 - 0.01). At 0.5 Hz that is 0.002 +
    // 0.06 · 0.49 / 19.99 per tick, and at 20 Hz it is the full 0.062.
    EXPECT_NEAR (panel.getTravelPhase(), 4 * (0.002f + 0.06f * 0.49f / 19.99f), 1.0e-5f);

    panel.setRate (20.0f, 0.01f, 20.0f);
    panel.advance (0.025);
    EXPECT_NEAR (panel.getTravelPhase(), 4 * (0.002f + 0.06f * 0.49f / 19.99f) + 0.062f, 1.0e-5f);
    // After a thousand more ticks the sweep phase must still lie in [0, 1), so it wraps.
    for (int i = 0; i < 1000; ++i)
        panel.advance (0.025);
    EXPECT_GE (panel.getSweepPhase(), 0.0f);
    EXPECT_LT (panel.getSweepPhase(), 1.0f);
}

TEST (PhaserVisualizer, TravelFollowsTheLfoAcrossTheWrapAndStaysBounded)
{
    PhaserVisualizer panel;
    panel.setLfoPhase (0.95f);
    panel.advance (0.0);
    const float before = panel.getLfoTravel();
    panel.setLfoPhase (0.05f);
    panel.advance (0.0);
    // Going from 0.95 to 0.05 counts as a forward move of 0.1 across the wrap, not a move of -0.9.
    EXPECT_NEAR (panel.getLfoTravel() - before, 0.1f, 1.0e-5f);

    // A thousand LFO cycles: the travel is wrapped, the ring sits where unwrapped travel would put it.
    float phase = 0.05f;
    // 10000 steps of 0.1 make a thousand cycles. The travel itself must stay below 5 in magnitude.
    for (int i = 0; i < 10000; ++i)
    {
        phase = std::fmod (phase + 0.1f, 1.0f);
        panel.setLfoPhase (phase);
        panel.advance (0.0);
    }
    EXPECT_LT (std::abs (panel.getLfoTravel()), 5.0f);
    const double turns = panel.ringRotation() / juce::MathConstants<double>::twoPi;
    const double expectedTurns = 0.4 * (-0.05 + 0.1 + 1000.0); // the three moves above, then 1000 cycles
    // The ring turns 0.4 turns per unit of unwrapped travel. std::remainder compares the two
    // modulo one whole turn.
    EXPECT_NEAR (std::remainder (turns - expectedTurns, 1.0), 0.0, 1.0e-3);
}

TEST (StereoVisualizerComponent, SpikesShimmerWithinASecondAndNeverPointInward)
{
    // spikeLengths depends only on time. Times 50 ms apart differ, the same time repeats exactly,
    // and no length is negative over two seconds.
    const auto a = StereoVisualizerComponent::spikeLengths (1000.0);
    const auto b = StereoVisualizerComponent::spikeLengths (1000.05);
    EXPECT_NE (a, b);
    EXPECT_EQ (a, StereoVisualizerComponent::spikeLengths (1000.0));
    for (double t = 0.0; t < 2.0; t += 0.01)
    {
        const auto lengths = StereoVisualizerComponent::spikeLengths (t);
        EXPECT_TRUE (std::all_of (lengths.begin(), lengths.end(), [] (float v) { return v >= 0.0f; }));
    }
}

class TremoloHistory : public ::testing::Test
{
protected:
    TremoloVisualizer panel;
};

TEST_F (TremoloHistory, PointCountsPerPush)
{
    panel.setLfoRateHz (1.0f);
    // At 1 Hz the first push adds no points and the write index stays 0. A push 1/60 s later adds
    // 4.
    EXPECT_EQ (panel.pushLfoPhase (0.0f, 100.0), 0);
    EXPECT_EQ (panel.getWriteIndex(), 0);
    EXPECT_EQ (panel.pushLfoPhase (1.0f / 60.0f, 100.0 + 1.0 / 60.0), 4);

    panel.setLfoRateHz (8.0f);
    EXPECT_EQ (panel.pushLfoPhase (1.0f / 60.0f + 8.0f / 60.0f, 100.0 + 2.0 / 60.0), 4);

    panel.setLfoRateHz (2.0f);
    const float phase = 1.0f / 60.0f + 8.0f / 60.0f;
    // At 2 Hz a push one second later adds 32 points, 16 per cycle. The write index is 4 + 4 + 32
    // = 40.
    EXPECT_EQ (panel.pushLfoPhase (phase, 101.0 + 2.0 / 60.0), 32); // two whole cycles in one second
    EXPECT_EQ (panel.getWriteIndex(), 40);

    // A timestamp earlier than the last still adds four points.
    EXPECT_EQ (panel.pushLfoPhase (phase, 100.0), 4); // the clock went back: four copies
}

TEST_F (TremoloHistory, CatchUpAfterAStallIsCappedAtTheHistoryLength)
{
    panel.setLfoRateHz (64.0f);
    panel.pushLfoPhase (0.0f, 10.0);
    // At 64 Hz a 36000 s gap, or a jump to 1e300 s, adds only historyLength points. A NaN phase or
    // an infinite time adds none.
    EXPECT_EQ (panel.pushLfoPhase (0.5f, 10.0 + 36000.0), TremoloVisualizer::historyLength);
    EXPECT_EQ (panel.pushLfoPhase (0.6f, 1.0e300), TremoloVisualizer::historyLength);
    EXPECT_EQ (panel.pushLfoPhase (nan, 1.0e300 + 1.0), 0);
    EXPECT_EQ (panel.pushLfoPhase (0.6f, std::numeric_limits<double>::infinity()), 0);
}

TEST_F (TremoloHistory, ValuesFollowTheDepthAndShape)
{
    panel.setLfoRateHz (1.0f);
    panel.setTremoloDepth (1.0f);
    panel.setVibratoDepth (0.0f);
    panel.setShape (0.5f); // raised cosine
    panel.pushLfoPhase (0.0f, 1.0);
    ASSERT_EQ (panel.pushLfoPhase (0.25f, 1.25), 4);

    const auto& gain = panel.getGainHistory();
    const auto& vibrato = panel.getVibratoHistory();
    for (int k = 0; k < 4; ++k)
    {
        const float o = 0.0625f * static_cast<float> (k);
        // The four points run from phase 0 to 0.25 in steps of 0.0625. For example, k = 2 gives o
        // = 0.125, and 0.5 + 0.5 · cos (π/4) ≈ 0.8536.
        EXPECT_NEAR (gain[static_cast<size_t> (k)], 0.5f + 0.5f * std::cos (juce::MathConstants<float>::twoPi * o), 1.0e-5f);
        EXPECT_FLOAT_EQ (vibrato[static_cast<size_t> (k)], 1.0f);
    }

    panel.setTremoloDepth (0.0f);
    panel.pushLfoPhase (0.5f, 1.5);
    // At tremolo depth 0, every gain entry from index 4 to the end of the history, written or not,
    // is expected to be 1.
    EXPECT_TRUE (std::all_of (gain.begin() + 4, gain.end(), [] (float v) { return v == 1.0f; }));
}
} // namespace
