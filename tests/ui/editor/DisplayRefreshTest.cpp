/*
 * Checks the editor's timer-driven display refresh against a processor that is actually playing.
 * It covers the scope, VU and gate meters, LFO button captions, row visibility on first showing,
 * repaint suppression under an overlay, and the shaper panels' range curves. PlayingEditor
 * prepares the processor, sizes the window to 1280 × 960, writes parameters by plain value and
 * feeds a continuous 220 Hz sine block by block. Each test then calls timerCallback by hand to run
 * exactly one refresh tick. One test also writes a PNG snapshot to the test output directory.
 */
#include "ui/editor/EditorFixture.h"

#include "engine/processor/ParameterIds.h"
#include "ui/controls/ControlPainting.h"
#include "ui/visualizers/RepaintCounter.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// A processor playing a sine with its editor open at the default window size.
struct PlayingEditor : EditorFixture
{
    explicit PlayingEditor (const AppSettings& settings = quietSettings()) : EditorFixture (settings)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        editor->setSize (1280, 960);
    }

    void set (const char* id, float plainValue)
    {
        auto* param = processor.apvts.getParameter (id);
        ASSERT_NE (param, nullptr) << id;
        param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
    }

    // sampleIndex persists across calls, so successive blocks continue the sine without a phase
    // jump. Both channels get the same sample.
    void play (int blocks, float amplitude = 0.8f)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        for (int b = 0; b < blocks; ++b)
        {
            for (int i = 0; i < blockSize; ++i, ++sampleIndex)
            {
                const auto x = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * 220.0 * sampleIndex / sampleRate);
                buffer.setSample (0, i, x);
                buffer.setSample (1, i, x);
            }
            processor.processBlock (buffer, midi);
        }
    }

    std::vector<float> scopeCurve (int index) const { return editor->outputScope.getCurves().curve (index); }

    long sampleIndex = 0;
};

// Peak-to-peak range of a curve. An empty curve gives 0, so the "greater than" checks fail instead
// of dereferencing an empty range.
float spread (const std::vector<float>& curve)
{
    if (curve.empty())
        return 0.0f;
    const auto [lo, hi] = std::minmax_element (curve.begin(), curve.end());
    return *hi - *lo;
}
} // namespace

TEST (DisplayRefresh, showsThePlayingSignalAndKeepsItWhileTheQueueIsEmpty)
{
    PlayingEditor f;
    // A tick before any audio records the gate meter's starting level.
    f.editor->timerCallback();
    const float gateBefore = f.editor->gateSlider.level;

    f.play (4);
    f.editor->timerCallback();

    const auto left = f.scopeCurve (0), right = f.scopeCurve (1);
    ASSERT_FALSE (left.empty());
    EXPECT_GT (spread (left), 0.2f) << "the scope shows a moving curve";
    EXPECT_GT (spread (right), 0.2f);
    // Every point of the left scope curve must lie between -0.5 and 1.5.
    EXPECT_TRUE (std::all_of (left.begin(), left.end(), [] (float v) { return v >= -0.5f && v <= 1.5f; }));
    EXPECT_GT (f.editor->vuMeter.levelLeft, 0.1f);
    EXPECT_GT (f.editor->vuMeter.levelRight, 0.1f);
    EXPECT_NE (f.editor->gateSlider.level, gateBefore) << "the gate meter follows the signal";

    // No blocks were played since the last tick, so the queue is empty and the curves must stay
    // exactly as they were.
    f.editor->timerCallback();
    EXPECT_EQ (f.scopeCurve (0), left) << "an empty queue leaves the scope as it was";
    EXPECT_EQ (f.scopeCurve (1), right);
}

TEST (DisplayRefresh, feedsThePanelsTheirLfoAndCaptions)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, float>> settings;
        juce::Component* (*control) (BCAPE&);
        juce::String text;
    };
    // Each case builds its own playing editor, applies its settings, plays two blocks and runs one
    // tick before reading the button's caption.
    const std::vector<Case> cases {
        { "mode 3 gives X and no ring", { { ParameterIds::noiseLfoMode, 3.0f } },
          [] (BCAPE& e) -> juce::Component* { return &e.noiseLfoModeButton; }, "X" },
        { "mode 1 gives b", { { ParameterIds::reverbLfoMode, 1.0f } },
          [] (BCAPE& e) -> juce::Component* { return &e.reverbLfoModeButton; }, "b" },
        { "fold view", { { ParameterIds::wfMode, 1.0f } },
          [] (BCAPE& e) -> juce::Component* { return &e.saturationWavefoldViewButton; }, "2" },
        { "grask edit in phase", { { ParameterIds::graskLfoEdit, 1.0f } },
          [] (BCAPE& e) -> juce::Component* { return &e.graskLfoEditButton; }, "p" },
    };
    for (const auto& c : cases)
    {
        PlayingEditor f;
        for (const auto& [id, v] : c.settings)
            f.set (id, v);
        f.play (2);
        f.editor->timerCallback();
        auto* button = dynamic_cast<juce::Button*> (c.control (*f.editor));
        ASSERT_NE (button, nullptr) << c.what;
        EXPECT_EQ (button->getButtonText(), c.text) << c.what;
    }

    // Noise LFO mode 3 must leave the mode button untoggled and stop the noise knob showing its
    // modulated value.
    PlayingEditor f;
    f.set (ParameterIds::noiseLfoMode, 3.0f);
    f.editor->timerCallback();
    EXPECT_FALSE (f.editor->noiseLfoModeButton.getToggleState());
    EXPECT_FALSE (f.editor->noiseKnob.showModulatedValue);
}

// Shown, the window is refreshed before anything can paint it: the second views of the
// default rows are hidden without a tick, and only the first showing refreshes.
TEST (DisplayRefresh, theWindowIsRefreshedWhenFirstShown)
{
    PlayingEditor f;
    // Before the first showing no refresh has run, so the default row's second view is still
    // visible.
    ASSERT_TRUE (f.editor->splitCutKnob.isVisible()) << "not refreshed yet";
    f.editor->setVisible (true);
    EXPECT_FALSE (f.editor->splitCutKnob.isVisible());

    f.set (ParameterIds::splitMode, 1.0f);
    f.editor->setVisible (false);
    f.editor->setVisible (true);
    EXPECT_FALSE (f.editor->splitCutKnob.isVisible()) << "shown again, it waits for its tick";
    f.editor->timerCallback();
    EXPECT_TRUE (f.editor->splitCutKnob.isVisible());
}

// Two ticks with no parameter change must leave the first transfer curve identical, and it must
// have transferCurvePoints points.
TEST (DisplayRefresh, aQuietTickRepaintsNoUnchangedCurve)
{
    PlayingEditor f;
    f.editor->timerCallback();
    const auto before = f.editor->saturationPanel.getCurves().curve (0);
    ASSERT_EQ ((int) before.size(), BCAPE::transferCurvePoints);
    f.editor->timerCallback();
    EXPECT_EQ (f.editor->saturationPanel.getCurves().curve (0), before);
}

TEST (DisplayRefresh, aScreenShowingTheBackdropHidesThePanelSoTheTickRepaintsNothing)
{
    auto settings = quietSettings();
    settings.splashEnabled = true;
    PlayingEditor f (settings);
    ASSERT_TRUE (f.editor->splashOverlay.isVisible());
    // Repaints of a hidden window go nowhere, so the counter would see none either way.
    f.editor->setVisible (true);
    // The first tick brings the panel under the screen in line with the parameters.
    f.editor->timerCallback();
    int repaints = 0;
    // The counter, installed as the cached image, adds to repaints on each repaint of the editor.
    f.editor->setCachedComponentImage (new RepaintCounter (repaints));
    repaints = 0; // installing the counter repaints once

    const auto scopeBefore = f.scopeCurve (0);
    f.play (4);
    f.editor->timerCallback();
    EXPECT_EQ (repaints, 0);
    // Nothing is repainted while the splash covers the panel, but the scope queue is still drained
    // and the curve stays as it was.
    EXPECT_EQ (f.processor.getEngineView().scopeNumReady(), 0) << "the scope queue is still emptied";
    EXPECT_EQ (f.scopeCurve (0), scopeBefore);

    // Without blur the screens veil the panel only partly: it stays alive under them.
    f.editor->blurEnabled = false;
    f.play (4);
    f.editor->timerCallback();
    EXPECT_GT (repaints, 0);
    EXPECT_GT (spread (f.scopeCurve (0)), 0.2f);

    f.editor->blurEnabled = true;
    f.editor->splashOverlay.setVisible (false);
    // With blur on again and the splash hidden, the panel no longer counts as covered.
    EXPECT_FALSE (f.editor->isPanelCovered());
}

TEST (DisplayRefresh, windowMidAnimationSnapshot)
{
    PlayingEditor f;
    // Eight LFO depths at 0.7 and chorus at 0.6, then 40 ticks of two blocks each, so the snapshot
    // catches the animations mid-way.
    for (const auto* depth : { ParameterIds::lpfLfoDepth, ParameterIds::satLfoDepth, ParameterIds::reverbLfoDepth,
                               ParameterIds::wowLfoDepth, ParameterIds::phaserLfoDepth, ParameterIds::noiseLfoDepth,
                               ParameterIds::hpfLfoDepth, ParameterIds::graskLfoDepth })
        f.set (depth, 0.7f);
    f.set (ParameterIds::chorus, 0.6f);
    for (int tick = 0; tick < 40; ++tick)
    {
        f.play (2);
        f.editor->timerCallback();
    }
    const auto image = f.editor->createComponentSnapshot (f.editor->getLocalBounds(), true);
    EXPECT_EQ (image.getWidth(), 1280);
    // The old file is deleted first because juce::FileOutputStream appends to an existing file.
    const auto out = juce::File (VORLASH_TEST_OUTPUT_DIR).getChildFile ("window_mid_animation.png");
    out.deleteFile();
    juce::FileOutputStream stream (out);
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
}

// The range curves a shaper panel shows follow its knob: after the knob moves, the panel is the
// one an editor opened on the new value shows.
TEST (DisplayRefresh, theShaperRangeCurvesFollowTheirKnob)
{
    struct Case
    {
        const char* name;
        bool foldView;
        const char* depth;
        const char* knob;
    };
    const Case cases[] {
        { "saturation drive", false, ParameterIds::satLfoDepth, ParameterIds::satDrive },
        { "wave-folder fold", true, ParameterIds::wfLfoDepth, ParameterIds::wfFold },
    };
    for (const auto& c : cases)
    {
        // Opens a separate playing editor with the view chosen by wfMode, LFO depth 0.6 and the
        // knob at knobValue, then runs one tick.
        const auto open = [&] (float knobValue) {
            auto window = std::make_unique<PlayingEditor>();
            window->processor.apvts.getParameter (ParameterIds::wfMode)->setValueNotifyingHost (c.foldView ? 1.0f : 0.0f);
            window->processor.apvts.getParameter (c.depth)->setValueNotifyingHost (0.6f);
            window->processor.apvts.getParameter (c.knob)->setValueNotifyingHost (knobValue);
            window->editor->timerCallback();
            return window;
        };
        // The moved window opens at 0.2 and its knob is then set to 0.7. Its painted panel must
        // match, pixel for pixel, a window opened directly at 0.7.
        auto moved = open (0.2f);
        moved->processor.apvts.getParameter (c.knob)->setValueNotifyingHost (0.7f);
        moved->editor->timerCallback();
        auto& movedPanel = c.foldView ? moved->editor->wavefoldPanel : moved->editor->saturationPanel;
        auto fresh = open (0.7f);
        auto& freshPanel = c.foldView ? fresh->editor->wavefoldPanel : fresh->editor->saturationPanel;
        EXPECT_EQ (controltest::largestDifference (controltest::paint (movedPanel, juce::Colours::black),
                                                   controltest::paint (freshPanel, juce::Colours::black)),
                   0)
            << c.name;
    }
}
