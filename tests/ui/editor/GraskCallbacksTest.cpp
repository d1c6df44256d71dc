/*
 * Drives the editor's grask controls through their onClick callbacks. It checks parameter values,
 * lit buttons, captions, and which parameter each bar moves. The fixture adds DrivenEditor, whose
 * e(), tree() and raw() the tests use. drivenBy identifies a bar's parameter by moving the bar and
 * seeing which candidate changed. The LFO view switch rebinds the speed and gate bars, the edit
 * button cycles the speed bar's target, and init resets both.
 */
#include "engine/processor/ParameterIds.h"
#include "tests/ui/editor/EditorGestures.h"

namespace
{
struct GraskCallbacks : ::testing::Test, DrivenEditor
{
    // The parameter a bar drives: the one that moves when the bar does.
    juce::String drivenBy (juce::Slider& bar)
    {
        // Every parameter that the speed or gate bar can be bound to.
        const char* candidates[] { ParameterIds::wowSpeed, ParameterIds::gate, ParameterIds::graskLfoRate,
                                   ParameterIds::graskLfoDepth, ParameterIds::graskLfoPhase, ParameterIds::graskLfoShape };
        std::vector<float> before;
        for (const auto* id : candidates)
            before.push_back (tree().getParameter (id)->getValue());
        const auto range = bar.getRange();
        // Jumps to whichever end is farther from the current value, so the bar always moves. For a
        // range of 0..1 at 0.7, it goes to 0. The synchronous notification updates the parameter
        // before it is read back.
        bar.setValue (bar.getValue() > range.getStart() + range.getLength() / 2 ? range.getStart() : range.getEnd(),
                      juce::sendNotificationSync);
        juce::String moved;
        for (size_t i = 0; i < before.size(); ++i)
            if (tree().getParameter (candidates[i])->getValue() != before[i])
                moved += candidates[i];
        return moved;
    }
};
} // namespace

TEST_F (GraskCallbacks, AlgorithmButtonsChooseTheirAlgorithm)
{
    for (const int i : { 7, 0, 3 })
    {
        // The raw algorithm value must equal the button's index.
        e().algorithmButtons[static_cast<size_t> (i)].onClick();
        EXPECT_EQ (raw (ParameterIds::graskAlgo), static_cast<float> (i));
        EXPECT_EQ (litIndex (e().algorithmButtons), i);
    }
}

// The edit button cycles rate, phase, shape; the bars follow only while the grask LFO is on,
// and switching it off gives them back to the wow speed and the gate whatever the edit mode.
TEST_F (GraskCallbacks, EditCycleRebindsTheBarsWhileTheLfoIsOn)
{
    // Each row is the state after one more click. Starting from rate, the cycle goes phase, shape,
    // then back to rate with an empty caption, and the repeated phase row shows it wraps.
    const struct { const char* caption; const char* speed; const char* speedCaption; } cycle[] {
        { "p", "grask_lfo_phase", "PHASE" },
        { "s", "grask_lfo_shape", "SHAPE" },
        { "", "grask_lfo_rate", "grask rate" },
        { "p", "grask_lfo_phase", "PHASE" },
    };
    ASSERT_EQ (drivenBy (e().speedSlider), "wow_speed");

    e().graskLfoViewButton.onClick();
    EXPECT_EQ (raw (ParameterIds::graskLfoEnable), 1.0f);
    EXPECT_TRUE (e().graskLfoViewButton.getToggleState());
    EXPECT_EQ (drivenBy (e().speedSlider), "grask_lfo_rate");
    EXPECT_EQ (e().speedLabel.getText(), "grask rate");

    for (const auto& step : cycle)
    {
        e().graskLfoEditButton.onClick();
        EXPECT_EQ (e().graskLfoEditButton.getButtonText(), step.caption);
        // The button is lit only while its caption is non-empty, that is, in phase or shape mode.
        EXPECT_EQ (e().graskLfoEditButton.getToggleState(), juce::String (step.caption).isNotEmpty());
        EXPECT_EQ (drivenBy (e().speedSlider), step.speed) << step.caption;
        EXPECT_EQ (e().speedLabel.getText(), step.speedCaption);
        // Whatever the edit mode, the gate bar stays on depth.
        EXPECT_EQ (drivenBy (e().gateSlider), "grask_lfo_depth");
        EXPECT_EQ (e().gateLabel.getText(), "GRASK DEPTH");
    }

    e().graskLfoViewButton.onClick();
    EXPECT_EQ (raw (ParameterIds::graskLfoEnable), 0.0f);
    EXPECT_FALSE (e().graskLfoViewButton.getToggleState());
    EXPECT_EQ (drivenBy (e().speedSlider), "wow_speed");
    EXPECT_EQ (e().speedLabel.getText(), "wow + chorus speed");
    EXPECT_EQ (drivenBy (e().gateSlider), "gate");
    EXPECT_EQ (e().gateLabel.getText(), "GATE");

    // Off, the edit button still cycles but leaves the bars alone.
    e().graskLfoEditButton.onClick();
    // The cycle left the mode at phase; this click moves it to shape even though the view is off.
    EXPECT_EQ (e().graskLfoEditButton.getButtonText(), "s");
    EXPECT_EQ (drivenBy (e().speedSlider), "wow_speed");

    // "init" turns the view and its editing off and gives the bars back.
    e().graskLfoViewButton.onClick();
    // Turning the view back on binds the speed bar to the mode that was advanced while it was off.
    ASSERT_EQ (drivenBy (e().speedSlider), "grask_lfo_shape");
    e().initButton.onClick();
    EXPECT_FALSE (e().graskLfoViewButton.getToggleState());
    EXPECT_FALSE (e().graskLfoEditButton.getToggleState());
    EXPECT_EQ (e().graskLfoEditButton.getButtonText(), "");
    EXPECT_EQ (drivenBy (e().speedSlider), "wow_speed");
    EXPECT_EQ (e().speedLabel.getText(), "wow + chorus speed");
    EXPECT_EQ (e().gateLabel.getText(), "GATE");
}

// The grask LFO view on, link "LNK1" and a step click lighting both delay rows.
TEST_F (GraskCallbacks, WindowWithTheGraskViewAndLinkedStepsSnapshot)
{
    e().graskLfoViewButton.onClick();
    e().graskLfoEditButton.onClick();
    // The first link click shows "LNK1".
    e().linkButton.onClick();
    press (e().delayRightClickHandler, e().delayLeftStepButtons[3], false);
    e().delayLeftStepButtons[3].onClick();
    // Called directly so the lit and visible states apply before they are checked.
    e().timerCallback();
    EXPECT_EQ (e().linkButton.getButtonText(), "LNK1");
    EXPECT_EQ (litIndex (e().delayLeftStepButtons), 3);
    EXPECT_EQ (litIndex (e().delayRightStepButtons), 3);
    EXPECT_TRUE (e().delayRightStepButtons[3].isVisible());

    const auto image = e().createComponentSnapshot (e().getLocalBounds(), true);
    const auto out = juce::File (VORLASH_TEST_OUTPUT_DIR).getChildFile ("grask_view_linked_steps.png");
    ASSERT_TRUE (out.getParentDirectory().createDirectory());
    out.deleteFile();
    juce::FileOutputStream stream (out);
    ASSERT_TRUE (stream.openedOk());
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
}
