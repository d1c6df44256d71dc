/*
 * Tests the patch bar against real patch files. Two saved patches are stepped through with the
 * next and previous buttons, init resets the shown name and the load button opens the patch
 * dialog. The dice button loads or mutates depending on the right press that came before its
 * click. PatchBar empties the patch folder before it builds the editor fixture, so each test scans
 * only the patches it saved itself.
 */
#include "engine/processor/ParameterIds.h"
#include "tests/ui/editor/EditorGestures.h"

namespace
{
// Patches saved under the scratch HOME's patch folder, emptied first.
struct PatchBar : ::testing::Test
{
    PatchBar()
    {
        AppFolders::patchFolder().deleteRecursively();
        fixture = std::make_unique<EditorFixture>();
    }

    BCAPE& editor() { return *fixture->editor; }
    BCAP& processor() { return fixture->processor; }

    float mix() { return processor().apvts.getParameter (ParameterIds::mix)->getValue(); }
    void setMix (float v) { processor().apvts.getParameter (ParameterIds::mix)->setValueNotifyingHost (v); }

    // The mix is set first so the captured patch carries it, and then the patch is written to the
    // file proposed for the name. The ASSERT inside this void helper returns from the helper only,
    // not from the test.
    void savePatch (const juce::String& name, float mixValue)
    {
        setMix (mixValue);
        auto& library = *editor().patchLibrary;
        ASSERT_TRUE (library.save (*library.capture(), library.proposedFile (name)).wasOk());
    }

    std::unique_ptr<EditorFixture> fixture;
};
} // namespace

TEST_F (PatchBar, SavedPatchesAreSteppedThroughAndTheLoadDialogOpens)
{
    savePatch ("alpha", 0.2f);
    savePatch ("beta", 0.7f);
    // patchFiles is filled only by a scan, so the scan must follow the saves before any stepping.
    editor().scanPatchFiles();
    ASSERT_EQ (editor().patchFiles.size(), 2u);

    // Continuing from next, prev walks back to alpha and then wraps around to beta.
    const struct { juce::TextButton* button; const char* name; float mix; } steps[] {
        { &editor().nextPatchButton, "alpha", 0.2f }, // the saved "beta" is current: next wraps
        { &editor().nextPatchButton, "beta", 0.7f },
        { &editor().prevPatchButton, "alpha", 0.2f },
        { &editor().prevPatchButton, "beta", 0.7f },
    };
    for (const auto& step : steps)
    {
        step.button->onClick();
        EXPECT_EQ (processor().patchName, step.name);
        EXPECT_EQ (editor().patchNameEditor.getText(), step.name);
        // The mix check shows that the patch's values were loaded, not just its name.
        EXPECT_NEAR (mix(), step.mix, 1.0e-6f) << step.name;
    }

    editor().initButton.onClick();
    EXPECT_EQ (editor().patchNameEditor.getText(), BCAP::untitledPatchName);

    editor().loadButton.onClick();
    EXPECT_TRUE (editor().patchDialogs->isOpen());
    // findControl resolves these names to the dialog's own remove and view buttons.
    EXPECT_EQ (editor().findControl ("deletePatchButton"), &editor().patchDialogs->removeButton());
    EXPECT_EQ (editor().findControl ("revealPatchFolderButton"), &editor().patchDialogs->viewButton());
}

// One patch file: a dice click that loads renames the patch, one that mutates does not.
TEST_F (PatchBar, OnlyARightPressOnTheDiceFollowedByItsClickMutates)
{
    savePatch ("only", 0.5f);
    editor().scanPatchFiles();

    // The delay presses go to the delay's right-click handler rather than the dice's. They check
    // that a right press elsewhere, or a right press on the dice followed by a left one, leaves no
    // pending right click for the dice's next click.
    enum Press { diceLeft, diceRight, delayStepRight, delayKnobRight };
    const struct { const char* what; std::vector<Press> presses; bool mutates; } cases[] {
        { "left click loads", { diceLeft }, false },
        { "right click mutates", { diceRight }, true },
        { "right press released off the dice, then a left click", { diceRight, diceLeft }, false },
        { "right press on a delay step, then a left click", { delayStepRight, diceLeft }, false },
        { "right press on a delay mix, then a left click", { delayKnobRight, diceLeft }, false },
    };
    for (const auto& c : cases)
    {
        for (auto p : c.presses)
        {
            if (p == diceLeft || p == diceRight)
                press (editor().randomizeRightClickHandler, editor().randomButton, p == diceRight);
            else
                press (editor().delayRightClickHandler,
                       p == delayStepRight ? static_cast<juce::Component&> (editor().delayLeftStepButtons[2])
                                           : editor().delayMixLeftKnob,
                       true);
        }
        // A load replaces this marker with "only", while a mutation leaves it in place.
        processor().patchName = "before";
        editor().randomButton.onClick();
        EXPECT_EQ (processor().patchName == "before", c.mutates) << c.what;
        // Whatever the outcome, the click uses up any pending right press.
        EXPECT_FALSE (editor().rightClickPending) << c.what;
    }

    // Right then left: one mutation, then one load.
    press (editor().randomizeRightClickHandler, editor().randomButton, true);
    processor().patchName = "before";
    editor().randomButton.onClick();
    EXPECT_EQ (processor().patchName, "before");
    press (editor().randomizeRightClickHandler, editor().randomButton, false);
    editor().randomButton.onClick();
    EXPECT_EQ (processor().patchName, "only");
    EXPECT_EQ (editor().patchNameEditor.getText(), "only");
}
