/*
 * Tests the editor's layout when the window is resized. storedSize seeds the fixture with a saved
 * window size, and savedSettings reads back what the editor wrote to the settings file. The first
 * test sets an off-grid size and checks three things: the layout uses snapped units at once, the
 * real resize arrives later through the message loop, and the snapped size is saved exactly once.
 * The second test compares each placed control with EditorLayout::place and requires every
 * registered control to have a place. The third switches every row to its second view, checks
 * visibility, dimming and hit order, and writes PNG snapshots.
 */
#include "EditorFixture.h"

#include "engine/processor/ParameterIds.h"
#include "support/MessagePump.h"
#include "ui/controls/ControlPainting.h"
#include "ui/editor/EditorLayout.h"
#include "ui/editor/RowViews.h"

#include <set>

namespace
{
AppSettings storedSize (int width, int height)
{
    auto settings = quietSettings();
    settings.windowWidth = width;
    settings.windowHeight = height;
    return settings;
}

AppSettings savedSettings()
{
    AppSettings settings;
    settings.readFrom (AppFolders::settingsFile());
    return settings;
}

// The value is normalised to 0..1, not given in the parameter's own units.
void set (BCAP& processor, const char* id, float normalised)
{
    processor.apvts.getParameter (id)->setValueNotifyingHost (normalised);
}

// Controls that are registered but positioned by their own dialogs rather than by the layout
// table, so the place check exempts them.
const std::set<juce::String> placedByTheirDialogs { "deletePatchButton", "revealPatchFolderButton" };
} // namespace

TEST (EditorResize, anIllegalSizeIsLaidOutInSnappedUnitsThenResizedOnceAndSavedOnce)
{
    EditorFixture f (storedSize (640, 480));
    auto& editor = *f.editor;
    ASSERT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 640, 480));

    // 1283 x 1000 is not a legal size. The knob is already sized in units of 1280 x 960, while the
    // help button is anchored 58 pixels above the actual bottom edge of 1000. The snapped size is
    // saved synchronously.
    editor.setSize (1283, 1000);
    EXPECT_EQ (editor.noiseKnob.getWidth(), 115);                  // units of 1280 x 960
    EXPECT_EQ (editor.helpButton.getY(), 1000 - 58);               // on the bottom edge of 1000
    EXPECT_EQ (editor.settingsOverlay.getBounds(), editor.getLocalBounds());
    EXPECT_EQ (savedSettings().windowWidth, 1280);
    EXPECT_EQ (savedSettings().windowHeight, 960);

    // The resize to the snapped size is posted, so it only shows after messages are pumped.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return editor.getWidth() == 1280; }, patientDeadlineMs));
    EXPECT_EQ (editor.getHeight(), 960);
    EXPECT_EQ (editor.helpButton.getY(), 960 - 58);

    // Laying out again at the same size neither posts nor saves.
    ASSERT_TRUE (AppFolders::settingsFile().deleteFile());
    // Lays out again at the already snapped size. The 100 ms pump with a predicate that never
    // holds just gives any posted message a chance to run.
    editor.resized();
    pumpMessagesUntil ([] { return false; }, 100);
    // The settings file was deleted beforehand, so its absence proves that no save happened.
    EXPECT_FALSE (AppFolders::settingsFile().exists());
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1280, 960));
}

TEST (EditorResize, placesEveryRegisteredControlByTheTable)
{
    EditorFixture f (storedSize (640, 480));
    auto& editor = *f.editor;
    std::set<juce::String> placed;
    // Sets the layout units to the same 640 x 480 the editor was laid out at, so the table's
    // rectangles must equal the controls' bounds exactly.
    controltest::ScopedLayoutSize units (640, 480);
    for (const auto& p : EditorLayout::place (480))
    {
        placed.insert (p.memberName);
        const auto* control = editor.findControl (p.memberName);
        ASSERT_NE (control, nullptr) << p.memberName;
        EXPECT_EQ (control->getBounds(), p.bounds) << p.memberName;
    }
    // Full-window screens are registered but have no table entry, so they count as placed.
    for (const auto* screen : EditorLayout::fullWindowScreens)
        placed.insert (screen);
    for (const auto& [name, control] : editor.registeredControls())
    {
        if (placedByTheirDialogs.count (name) == 0)
        {
            // A std::set holds a name at most once, so this checks that the name is present at
            // all.
            EXPECT_EQ (placed.count (name), 1u) << name << " is registered but has no place";
        }
    }
    EXPECT_EQ (editor.delayRightStepButtons[6].getButtonText(), "16");
}

// Every row in its second view with three stages bypassed: a picture for a person to look at,
// and the dimming checked where it must show.
TEST (EditorResize, snapshotWithEveryRowInItsSecondView)
{
    EditorFixture f (storedSize (1280, 960));
    auto& editor = *f.editor;
    // Writing 1.0 to each id selects the second view of the mode parameters, bypasses comb, phaser
    // and tremolo, frees the delay time and turns the grask LFO on.
    for (const auto* view : { ParameterIds::tremoloMode, ParameterIds::wfMode, ParameterIds::splitMode,
                              ParameterIds::combMode, ParameterIds::flangerMode, ParameterIds::phaserWowMode,
                              ParameterIds::bypassComb, ParameterIds::bypassPhaser, ParameterIds::bypassTremolo,
                              ParameterIds::delayFree, ParameterIds::graskLfoEnable })
        set (f.processor, view, 1.0f);
    // Called directly so the view changes apply without waiting for the timer.
    editor.timerCallback();

    EXPECT_TRUE (editor.combFreqKnob.isVisible());
    EXPECT_FALSE (editor.lpCutKnob.isVisible());
    // The tolerance is one 8-bit alpha step. The comb stage is bypassed and so dimmed; the flanger
    // is not bypassed and so stays at full alpha.
    EXPECT_NEAR (editor.combFreqKnob.getAlpha(), RowViews::dimmedAlpha, 1.0f / 255.0f);
    EXPECT_NEAR (editor.flangerPanel.getAlpha(), RowViews::fullAlpha, 1.0f / 255.0f);
    EXPECT_TRUE (editor.tremoloPanel.isVisible());
    EXPECT_FALSE (editor.stereoPanel.isVisible());
    EXPECT_TRUE (editor.delayTimeLeftSlider.isVisible());
    EXPECT_FALSE (editor.delayLeftStepButtons[0].isVisible());
    EXPECT_TRUE (editor.graskLfoRateLabel.isVisible());
    // The captions drawn on their sliders' rectangles lie above them, and a press on one
    // reaches the slider under it.
    editor.setVisible (true);
    for (const auto& [caption, slider] : { std::pair<juce::Component*, juce::Component*> { &editor.graskLfoRateLabel, &editor.speedSlider },
                                           { &editor.delayTimeLeftLabel, &editor.delayTimeLeftSlider },
                                           { &editor.delayTimeRightLabel, &editor.delayTimeRightSlider } })
    {
        // A higher child index means the caption is painted after, and so above, its slider.
        EXPECT_GT (editor.getIndexOfChildComponent (caption), editor.getIndexOfChildComponent (slider)) << caption->getName();
        const auto* pressed = editor.getComponentAt (caption->getBounds().getCentre());
        // A hit test at the caption's centre must land on the slider or one of its children, so
        // the caption lets presses through.
        EXPECT_TRUE (pressed == slider || slider->isParentOf (pressed)) << caption->getName();
    }

    for (const auto size : { juce::Point<int> { 1280, 960 }, juce::Point<int> { 640, 480 } })
    {
        editor.setSize (size.x, size.y);
        const auto picture = editor.createComponentSnapshot (editor.getLocalBounds());
        const auto out = juce::File (VORLASH_TEST_OUTPUT_DIR)
                             .getChildFile ("editor-second-views-" + juce::String (size.x) + "x" + juce::String (size.y) + ".png");
        out.getParentDirectory().createDirectory();
        juce::FileOutputStream stream (out);
        ASSERT_TRUE (stream.openedOk());
        stream.setPosition (0);
        // Truncating after seeking to the start keeps a shorter PNG from leaving stale bytes of an
        // earlier, longer file.
        stream.truncate();
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (picture, stream));
    }
}
