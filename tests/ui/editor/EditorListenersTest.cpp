/*
 * Checks that parameter changes reach the editor's listened controls (algorithm buttons, both
 * delay step rows and the link button) only when the message loop runs. The first test writes the
 * parameters from a separate thread, confirms that nothing on screen has moved yet, then pumps
 * messages until the controls match. The second test replaces the whole state tree with one copied
 * from another processor and waits for the controls and the patch name to refresh.
 * ListenedControls captures what the editor shows, so one equality check stands for "the screen
 * matches".
 */
#include "engine/processor/ParameterIds.h"
#include "tests/support/MessagePump.h"
#include "tests/ui/editor/EditorGestures.h"

#include <thread>

namespace
{
// What the listened controls show: the lit algorithm, the lit steps of both sides, the link caption.
struct ListenedControls
{
    // The -1 defaults apply only to a default-built value; shown() fills every field.
    int algorithm = -1, leftStep = -1, rightStep = -1;
    juce::String link;
    bool linkLit = false;
    bool operator== (const ListenedControls& o) const
    {
        return algorithm == o.algorithm && leftStep == o.leftStep && rightStep == o.rightStep && link == o.link
               && linkLit == o.linkLit;
    }
};

// Reads the lit index of each button row through litIndex, plus the link button's caption and
// toggle, so a single comparison covers all five things shown.
ListenedControls shown (const BCAPE& editor)
{
    return { litIndex (editor.algorithmButtons), litIndex (editor.delayLeftStepButtons),
             litIndex (editor.delayRightStepButtons), editor.linkButton.getButtonText(),
             editor.linkButton.getToggleState() };
}

// grask_algo 5 of 0..7, delay times 3 and 6 of 0..7, link mode 1 of 0..3.
void setChangedValues (juce::AudioProcessorValueTreeState& parameters)
{
    // Normalised value is index / (count - 1). For example, 5/7 picks step 5 of the eight choices
    // 0..7, and 1/3 below picks link mode 1 of 0..3.
    parameters.getParameter (ParameterIds::graskAlgo)->setValueNotifyingHost (5.0f / 7.0f);
    parameters.getParameter (ParameterIds::delayTimeL)->setValueNotifyingHost (3.0f / 7.0f);
    parameters.getParameter (ParameterIds::delayTimeR)->setValueNotifyingHost (6.0f / 7.0f);
    parameters.getParameter (ParameterIds::link)->setValueNotifyingHost (1.0f / 3.0f);
}

// The picture expected after setChangedValues: the same indices that were set, and link mode 1
// showing the caption "LNK1" lit.
const ListenedControls changed { 5, 3, 6, "LNK1", true };
} // namespace

TEST (EditorListeners, AChangeFromAnotherThreadReachesTheControlsOnlyThroughTheMessageLoop)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    const auto before = shown (editor);
    // If the defaults already matched, both tests would pass without any update reaching the
    // controls.
    ASSERT_FALSE (before == changed);

    std::thread host ([&] { setChangedValues (fixture.processor.apvts); });
    // Joining first ensures every write has finished; the controls must still show the old state
    // because this thread has pumped no messages.
    host.join();
    EXPECT_TRUE (shown (editor) == before);

    // Runs the message loop until the predicate holds or the deadline passes.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return shown (editor) == changed; }, patientDeadlineMs));
}

TEST (EditorListeners, AReplacedStateRefreshesEveryListenedControlAndTheName)
{
    // A separate processor builds a complete state: the changed values, plus both grask LFO
    // switches on.
    BCAP source;
    setChangedValues (source.apvts);
    source.apvts.getParameter (ParameterIds::graskLfoEnable)->setValueNotifyingHost (1.0f);
    source.apvts.getParameter (ParameterIds::graskLfoEdit)->setValueNotifyingHost (1.0f);

    EditorFixture fixture;
    auto& editor = *fixture.editor;
    // The name is set before the state is replaced, and the test expects the name field to pick it
    // up along with the controls.
    fixture.processor.patchName = "restored";
    fixture.processor.apvts.replaceState (source.apvts.copyState());

    EXPECT_TRUE (pumpMessagesUntil ([&] { return shown (editor) == changed && editor.patchNameEditor.getText() == "restored"; },
                                    patientDeadlineMs));
    // The LFO switches are not part of ListenedControls, so they are checked on their own once the
    // pump has finished.
    EXPECT_TRUE (editor.graskLfoViewButton.getToggleState());
    EXPECT_TRUE (editor.graskLfoEditButton.getToggleState());
}
