#include "EditorFixture.h"

#include "engine/processor/ParameterIds.h"
#include "support/MessagePump.h"
#include "ui/controls/ControlPainting.h"

#include <cmath>

// The window as the desktop keeps it: painted whole once, then at every refresh tick only
// where the tick asked for a repaint. Whatever moved must leave no trail, so after many ticks
// the picture must be the one a whole paint gives.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 800;
constexpr int ticks = 40;
constexpr float lfoDepth = 0.7f;
// A window blends a control over the can over the background through the same clip edges, so
// its rounding adds up to a level or two per channel; a stale trail differs by far more.
constexpr int layeredClipRounding = 2 * controltest::clipRounding;

struct Case
{
    const char* name;
    int width;
    bool secondViews; // the tremolo, fold, split, comb, flanger and phaser views
    bool backgroundAnimated = true;
};

void set (BCAP& processor, const char* id, float plainValue)
{
    auto* param = processor.apvts.getParameter (id);
    param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
}

void play (BCAP& processor, long& sample)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int i = 0; i < blockSize; ++i, ++sample)
    {
        const auto x = 0.7f * (float) std::sin (juce::MathConstants<double>::twoPi * 220.0 * (double) sample / sampleRate);
        buffer.setSample (0, i, x);
        buffer.setSample (1, i, x);
    }
    processor.processBlock (buffer, midi);
}
} // namespace

TEST (WindowRepaint, theWindowKeptUpToDateByItsRepaintsIsTheWindowPaintedWhole)
{
    const Case cases[] {
        { "default views at the layout's own size", 1280, false },
        { "second views", 1280, true },
        { "a stretched window", 1440, false },
        { "the still background of the default settings", 1280, false, false },
        { "the still background in the smallest window", 640, false, false },
    };
    for (const auto& c : cases)
    {
        auto settings = quietSettings();
        settings.windowWidth = c.width;
        settings.windowHeight = c.width * 3 / 4;
        settings.canAnimEnabled = true;
        settings.bgAnimEnabled = c.backgroundAnimated;
        EditorFixture f (settings);
        auto& editor = *f.editor;
        editor.stopTimer();
        // On screen, as its first refresh comes when it is shown.
        editor.setVisible (true);
        f.processor.prepareToPlay (sampleRate, blockSize);
        for (const auto& row : ParameterIds::lfoRows)
            if (row.depth != nullptr)
                set (f.processor, row.depth, lfoDepth);
        // Every stage in, so that every LFO runs.
        for (const auto* bypass : ParameterIds::stageBypass)
            if (bypass != nullptr)
                set (f.processor, bypass, 0.0f);
        set (f.processor, ParameterIds::noise, 0.5f);
        set (f.processor, ParameterIds::chorus, 0.6f);
        for (const auto* view : { ParameterIds::tremoloMode, ParameterIds::wfMode, ParameterIds::splitMode, ParameterIds::combMode,
                                  ParameterIds::flangerMode, ParameterIds::phaserWowMode })
            set (f.processor, view, c.secondViews ? 1.0f : 0.0f);
        editor.stereoPanel.setShimmerClock ([] { return 12.3; });
        editor.decodeRemainingFrames();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return editor.canPreview == nullptr && editor.backgroundPreview == nullptr; },
                                        patientDeadlineMs));

        long sample = 0;
        auto shown = controltest::paint (editor, juce::Colours::black);
        int largestArea = 0;
        for (int tick = 0; tick < ticks; ++tick)
        {
            int area = 0;
            shown = controltest::repaintedAfter (editor, juce::Colours::black, shown, [&] {
                play (f.processor, sample);
                editor.timerCallback();
            }, area);
            largestArea = std::max (largestArea, area);
        }
        EXPECT_GT (largestArea, 0) << c.name << ": the ticks moved something";
        EXPECT_LE (controltest::largestDifference (shown, controltest::paint (editor, juce::Colours::black)),
                   layeredClipRounding)
            << c.name;
    }
}
