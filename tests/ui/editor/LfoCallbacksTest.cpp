/*
 * Drives the editor's LFO panels and buttons through their callbacks and checks what they write
 * and show. LfoCallbacks joins gtest's fixture with DrivenEditor, whose set, raw, e and
 * clickAttached helpers every test uses. panelNamed and buttonNamed find a control by name through
 * findControl and cast it. The tests cover the four panel gestures, the free buttons snapping back
 * to tempo, the mode buttons' four targets, the edit buttons' off, phase and shape cycle, and init
 * clearing every edit mode.
 */
#include "engine/processor/ParameterIds.h"
#include "tests/ui/editor/EditorGestures.h"

namespace
{
// The empty body only combines the two bases so that TEST_F bodies can call DrivenEditor's helpers
// unqualified.
struct LfoCallbacks : ::testing::Test, DrivenEditor
{
};

// The name must belong to a control that really is an LfoPanel, because the cast result is
// dereferenced as it stands.
LfoPanel& panelNamed (BCAPE& editor, const char* name)
{
    return *dynamic_cast<LfoPanel*> (editor.findControl (name));
}

juce::Button& buttonNamed (BCAPE& editor, const juce::String& name)
{
    return *dynamic_cast<juce::Button*> (editor.findControl (name));
}
} // namespace

// Every panel's four gestures write its own LFO's parameters; the high-pass panel writes the
// split LFO's while the split view is on.
TEST_F (LfoCallbacks, EachPanelWritesItsOwnLfoParameters)
{
    // The high-pass panel appears twice. With splitMode at 0 its gestures reach hpf_lfo_, and at 1
    // they reach split_lfo_. Every row sets splitMode itself, so the one split row turns the view
    // on only until the next row turns it off.
    const struct { const char* panel; const char* stem; bool splitView = false; } rows[] {
        { "wowPanel", "wow_lfo_" },        { "saturationPanel", "sat_lfo_" },   { "wavefoldPanel", "wf_lfo_" },
        { "lowpassPanel", "lpf_lfo_" },    { "highpassPanel", "hpf_lfo_" },     { "highpassPanel", "split_lfo_", true },
        { "reverbPanel", "reverb_lfo_" },  { "flangerPanel", "flanger_lfo_" }, { "phaserPanel", "phaser_lfo_" },
        { "combPanel", "comb_lfo_" },      { "stereoPanel", "noise_lfo_" },
    };
    for (const auto& row : rows)
    {
        // This runs before the panel is touched because the high-pass panel picks its target LFO
        // from the split view at the moment of the gesture.
        set (ParameterIds::splitMode, row.splitView ? 1.0f : 0.0f);
        auto& panel = panelNamed (e(), row.panel);
        const juce::String stem (row.stem);
        panel.onLfoRateChange (3.0f);
        panel.onLfoDepthChange (0.25f);
        panel.onLfoPhaseOffsetChange (0.75f);
        panel.onLfoShapeChange (3);
        // Rate is checked to 1e-4 and depth and phase to 1e-6. Shape is compared exactly.
        EXPECT_NEAR (raw (stem + "rate"), 3.0f, 1.0e-4f) << row.stem;
        EXPECT_NEAR (raw (stem + "depth"), 0.25f, 1.0e-6f) << row.stem;
        EXPECT_NEAR (raw (stem + "phase"), 0.75f, 1.0e-6f) << row.stem;
        EXPECT_EQ (raw (stem + "shape"), 3.0f) << row.stem;
    }
    // With the split view off the split LFO kept what it was given while the view was on.
    EXPECT_NEAR (raw ("split_lfo_rate"), 3.0f, 1.0e-4f);

    // The tremolo panel's parameters are named tremolo_ with no lfo_. It takes rate, depth and
    // phase, and EXPECT_FALSE on onLfoShapeChange shows that no shape handler is set.
    auto& tremolo = e().tremoloPanel;
    tremolo.onLfoRateChange (4.0f);
    tremolo.onLfoDepthChange (0.5f);
    tremolo.onLfoPhaseOffsetChange (0.25f);
    EXPECT_NEAR (raw ("tremolo_rate"), 4.0f, 1.0e-4f);
    EXPECT_NEAR (raw ("tremolo_depth"), 0.5f, 1.0e-6f);
    EXPECT_NEAR (raw ("tremolo_phase"), 0.25f, 1.0e-6f);
    EXPECT_FALSE (tremolo.onLfoShapeChange);
}

// Going back to tempo snaps the rate to the nearest step, halves to the even step.
TEST_F (LfoCallbacks, FreeButtonsSnapTheRateWhenGoingBackToTempo)
{
    // from is the rate stored before going free, and to is where it must land on the way back to
    // tempo. 8.48 and 8.5 both land on 8, because the exact half goes to the even step, while 9.5
    // goes to 10. The noise and grask rows have no panel, so only their parameters are checked.
    const struct { const char* button; const char* rate; const char* free; const char* panel; float from, to; } cases[] {
        { "reverbLfoFreeButton", "reverb_lfo_rate", "reverb_lfo_free", "reverbPanel", 8.48f, 8.0f },
        { "reverbLfoFreeButton", "reverb_lfo_rate", "reverb_lfo_free", "reverbPanel", 8.5f, 8.0f },
        { "reverbLfoFreeButton", "reverb_lfo_rate", "reverb_lfo_free", "reverbPanel", 9.5f, 10.0f },
        { "combLfoFreeButton", "comb_lfo_rate", "comb_lfo_free", "combPanel", 15.7f, 16.0f },
        { "noiseLfoFreeButton", "noise_lfo_rate", "noise_lfo_free", nullptr, 2.51f, 3.0f },
        { "graskLfoFreeButton", "grask_lfo_rate", "grask_lfo_free", nullptr, 0.49f, 0.0f },
        { "tremoloLfoFreeButton", "tremolo_rate", "tremolo_free", "tremoloPanel", 5.5f, 6.0f }, // normalised 0.55 -> 0.6
    };
    // A free panel shows its rate in Hz, a synced one the step's name.
    const auto panelShowsFree = [] (const LfoPanel& panel) { return panel.rateText().endsWith ("Hz"); };
    for (const auto& c : cases)
    {
        auto& button = buttonNamed (e(), c.button);
        auto* panel = c.panel != nullptr ? &panelNamed (e(), c.panel) : nullptr;
        set (c.free, 0.0f);
        set (c.rate, c.from);
        // The panel is set back to synced by hand, so the check after the first click proves the
        // button itself switched it to free.
        if (panel != nullptr)
            panel->setLfoFree (false);

        // The first click turns free on and keeps the rate. The second click turns free off and
        // snaps the rate.
        button.onClick();
        EXPECT_EQ (raw (c.free), 1.0f) << c.button;
        EXPECT_NEAR (raw (c.rate), c.from, 1.0e-4f) << "going free keeps the rate";
        if (panel != nullptr)
        {
            EXPECT_TRUE (panelShowsFree (*panel)) << c.panel;
        }

        button.onClick();
        EXPECT_EQ (raw (c.free), 0.0f) << c.button;
        EXPECT_NEAR (raw (c.rate), c.to, 1.0e-4f) << c.button << " from " << c.from;
        if (panel != nullptr)
        {
            EXPECT_FALSE (panelShowsFree (*panel)) << c.panel;
        }
    }
    // The noise button leaves its panel to the refresh.
    e().stereoPanel.setLfoFree (false);
    e().noiseLfoFreeButton.onClick();
    // The loop left noise_lfo_free at 0, so this click turns it on. The stereo panel still shows
    // the synced name because the button does not touch the panel directly.
    EXPECT_FALSE (panelShowsFree (e().stereoPanel));
}

// The saturation and wave-folder free buttons are toggles whose attachment writes the flag.
TEST_F (LfoCallbacks, AttachedFreeButtonsSnapWhenSwitchedOff)
{
    // These buttons take clickAttached rather than onClick, so the free flag comes from the
    // attachment. Going back to tempo must still snap 8.5 to the even step 8.
    const struct { juce::Button* button; const char* rate; const char* free; LfoPanel* panel; } cases[] {
        { &e().saturationLfoFreeButton, "sat_lfo_rate", "sat_lfo_free", &e().saturationPanel },
        { &e().wavefoldLfoFreeButton, "wf_lfo_rate", "wf_lfo_free", &e().wavefoldPanel },
    };
    for (const auto& c : cases)
    {
        set (c.rate, 8.5f);
        clickAttached (*c.button);
        EXPECT_EQ (raw (c.free), 1.0f);
        EXPECT_NEAR (raw (c.rate), 8.5f, 1.0e-4f);
        EXPECT_TRUE (c.panel->rateText().endsWith ("Hz"));
        clickAttached (*c.button);
        EXPECT_EQ (raw (c.free), 0.0f);
        EXPECT_NEAR (raw (c.rate), 8.0f, 1.0e-4f) << c.free;
        EXPECT_FALSE (c.panel->rateText().endsWith ("Hz"));
    }
}

TEST_F (LfoCallbacks, ModeButtonsStepThroughTheFourTargetsAndBack)
{
    // raw reads the plain values 1, 2, 3 and then 0. These are the counterparts of the normalised
    // thirds that nextLfoModeValue steps through.
    for (const auto& [name, mode] : { std::pair { "lowpassLfoModeButton", "lpf_lfo_mode" }, { "highpassLfoModeButton", "hpf_lfo_mode" },
                                      { "splitLfoModeButton", "split_lfo_mode" }, { "saturationLfoModeButton", "sat_lfo_mode" },
                                      { "wavefoldLfoModeButton", "wf_lfo_mode" }, { "reverbLfoModeButton", "reverb_lfo_mode" },
                                      { "flangerLfoModeButton", "flanger_lfo_mode" }, { "phaserLfoModeButton", "phaser_lfo_mode" },
                                      { "combLfoModeButton", "comb_lfo_mode" }, { "wowLfoModeButton", "wow_lfo_mode" },
                                      { "noiseLfoModeButton", "noise_lfo_mode" } })
    {
        // Each button starts from mode 0, so four clicks must come back to 0 whatever earlier rows
        // left.
        set (mode, 0.0f);
        for (const float expected : { 1.0f, 2.0f, 3.0f, 0.0f })
        {
            buttonNamed (e(), name).onClick();
            EXPECT_EQ (raw (mode), expected) << name;
        }
    }
}

// Off, phase, shape, off; both high-pass buttons act on the one panel, each showing its own
// face; the tremolo has phase editing only.
TEST_F (LfoCallbacks, EditButtonsCycleTheirPanelsEditModes)
{
    const struct { bool phase, shape; const char* caption; } cycle[] {
        { true, false, "p" }, { false, true, "s" }, { false, false, "" }, { true, false, "p" },
    };
    // The high-pass and split edit buttons both act on highpassPanel. Each ends on "p" after its
    // own four clicks, and the checks after the loop show that each keeps its own caption.
    for (const auto& [button, panel] : { std::pair { "lowpassLfoEditButton", "lowpassPanel" }, { "highpassLfoEditButton", "highpassPanel" },
                                         { "splitLfoEditButton", "highpassPanel" }, { "saturationLfoEditButton", "saturationPanel" },
                                         { "wavefoldLfoEditButton", "wavefoldPanel" }, { "reverbLfoEditButton", "reverbPanel" },
                                         { "flangerLfoEditButton", "flangerPanel" }, { "phaserLfoEditButton", "phaserPanel" },
                                         { "combLfoEditButton", "combPanel" }, { "wowLfoEditButton", "wowPanel" },
                                         { "noiseLfoEditButton", "stereoPanel" } })
    {
        auto& p = panelNamed (e(), panel);
        // Clearing both modes first means the first click always lands on phase.
        p.setPhaseEditMode (false);
        p.setShapeEditMode (false);
        auto& b = buttonNamed (e(), button);
        for (const auto& step : cycle)
        {
            b.onClick();
            EXPECT_EQ (p.isPhaseEditMode(), step.phase) << button;
            EXPECT_EQ (p.isShapeEditMode(), step.shape) << button;
            EXPECT_EQ (b.getButtonText(), step.caption) << button;
            // The button is lit whenever either mode is on.
            EXPECT_EQ (b.getToggleState(), step.phase || step.shape) << button;
        }
    }
    EXPECT_EQ (e().highpassLfoEditButton.getButtonText(), "p");
    EXPECT_EQ (e().splitLfoEditButton.getButtonText(), "p");

    auto& tremolo = e().tremoloLfoEditButton;
    // The tremolo button toggles phase alone: on, off, on. This leaves the tremolo in phase mode
    // for the init check below.
    for (const bool on : { true, false, true })
    {
        tremolo.onClick();
        EXPECT_EQ (e().tremoloPanel.isPhaseEditMode(), on);
        EXPECT_FALSE (e().tremoloPanel.isShapeEditMode());
        EXPECT_EQ (tremolo.getToggleState(), on);
    }

    // "init" takes every panel out of its edit modes.
    e().lowpassLfoEditButton.onClick();
    // Two clicks leave the low-pass panel in shape mode, so init is seen clearing shape as well as
    // the tremolo's phase.
    e().lowpassLfoEditButton.onClick();
    e().initButton.onClick();
    for (const auto* name : { "lowpassPanel", "highpassPanel", "saturationPanel", "wowPanel", "tremoloPanel" })
    {
        EXPECT_FALSE (panelNamed (e(), name).isPhaseEditMode()) << name;
        EXPECT_FALSE (panelNamed (e(), name).isShapeEditMode()) << name;
    }
    for (auto* button : { &e().lowpassLfoEditButton, &e().highpassLfoEditButton, &e().tremoloLfoEditButton })
    {
        EXPECT_EQ (button->getButtonText(), "");
        EXPECT_FALSE (button->getToggleState());
    }
}
