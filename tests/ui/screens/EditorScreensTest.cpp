/*
 * Exercises the editor's overlay screens through an EditorFixture: the splash, settings,
 * background-animation warning, help pages, routing screen and panic button. Buttons are clicked
 * with click(), and overlays are pressed through their mouse handlers. Settings are checked both
 * on screen and as reread from the settings file on disk, so each step shows that a choice is
 * saved as well as displayed.
 */
#include <gtest/gtest.h>

#include "support/MessagePump.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/Palette.h"
#include "ui/editor/EditorFixture.h"
#include "ui/screens/ScreenTestSupport.h"
#include "ui/visualizers/PanelMouseEvent.h"

namespace
{
// Reads the settings file afresh, so a value shows up only once the editor has written it.
AppSettings savedSettings()
{
    AppSettings saved;
    saved.readFrom (AppFolders::settingsFile());
    return saved;
}

AppSettings withSplash()
{
    // quietSettings with splashEnabled set, so the editor opens with the splash screen showing.
    auto settings = quietSettings();
    settings.splashEnabled = true;
    return settings;
}
} // namespace

TEST (EditorScreens, DontShowAgainAndDontCheckAreSavedAndShownOnTheSettingsScreen)
{
    EditorFixture f (withSplash());
    auto& e = *f.editor;
    ASSERT_TRUE (e.splashOverlay.isVisible());
    click (e.settingsButton);
    EXPECT_TRUE (e.settingsOverlay.splashEnableButton.getToggleState());
    // The splash is reopened from the settings screen, so its don't-show-again button is pressed
    // while the settings screen stays open.
    click (e.settingsOverlay.splashViewButton);
    click (e.splashOverlay.dontShowAgainButton);
    EXPECT_FALSE (e.splashOverlay.isVisible());
    EXPECT_FALSE (savedSettings().splashEnabled);
    EXPECT_FALSE (e.settingsOverlay.splashEnableButton.getToggleState()) << "the open settings screen follows";

    // The startup-check setting is turned on and pushed to the settings screen first, so the later
    // toggle state reflects the update notice's button.
    e.checkUpdatesOnStartup = true;
    e.settingsOverlay.refreshFromSettings();
    e.addAndMakeVisible (e.updateOverlay);
    click (e.updateOverlay.dontCheckButton);
    EXPECT_FALSE (savedSettings().checkUpdatesOnStartup);
    EXPECT_FALSE (e.settingsOverlay.startupCheckButton.getToggleState());
}

TEST (EditorScreens, TheBackgroundAnimationWarningAsksUntilAccepted)
{
    EditorFixture f;
    auto& e = *f.editor;
    click (e.settingsButton);
    struct Step { const char* what; juce::Button* press; bool warningShown, animationOn, accepted; };
    // Until enable is chosen once, the bg anim button only shows the warning. After that the
    // button toggles the animation at once, and the accepted flag stays saved.
    const Step steps[] = {
        { "bg anim asks first", &e.settingsOverlay.bgAnimButton, true, false, false },
        { "nevermind changes nothing", &e.bgAnimWarningOverlay.nevermindButton, false, false, false },
        { "so it asks again", &e.settingsOverlay.bgAnimButton, true, false, false },
        { "enable turns it on", &e.bgAnimWarningOverlay.enableButton, false, true, true },
        { "then bg anim acts at once", &e.settingsOverlay.bgAnimButton, false, false, true },
        { "both ways", &e.settingsOverlay.bgAnimButton, false, true, true },
    };
    for (const auto& s : steps)
    {
        click (*s.press);
        EXPECT_EQ (e.bgAnimWarningOverlay.isVisible(), s.warningShown) << s.what;
        EXPECT_EQ (e.bgAnimEnabled, s.animationOn) << s.what;
        EXPECT_EQ (e.settingsOverlay.bgAnimButton.getToggleState(), s.animationOn) << s.what;
        EXPECT_EQ (savedSettings().shownBgAnimWarning, s.accepted) << s.what;
    }
    EXPECT_TRUE (e.settingsOverlay.isVisible()) << "the settings screen stays open under the warning";
}

TEST (EditorScreens, HelpStepsThroughItsPagesAndClosesTheSettings)
{
    EditorFixture f;
    auto& e = *f.editor;
    click (e.settingsButton);
    ASSERT_TRUE (e.settingsOverlay.isVisible());
    click (e.helpButton);
    EXPECT_FALSE (e.settingsOverlay.isVisible());
    EXPECT_FALSE (e.settingsVisible);
    // The first help click shows page 1, and each press on the overlay advances a page. After page
    // 3 the overlay closes, and the help button goes from half back to full opacity.
    for (int expected : { 1, 2, 3, 0 })
    {
        EXPECT_EQ (e.helpPage, expected);
        EXPECT_NEAR (e.helpButton.getAlpha(), expected == 0 ? 1.0f : 0.5f, 0.01f);
        EXPECT_EQ (e.helpOverlay.isVisible(), expected != 0);
        if (expected != 0)
            e.helpOverlay.mouseDown (mouseEventAt (e.helpOverlay, { 10.0f, 10.0f }));
    }
}

namespace
{
// A press where the user sees the component reaches what lies on top there: a button is
// clicked, anything else gets the press.
void pressWhereSeen (juce::Component& window, juce::Component& seen)
{
    // Centre of the seen component in window coordinates; getComponentAt then finds whatever is
    // topmost at that point, which may be an overlay.
    const auto where = window.getLocalArea (&seen, seen.getLocalBounds()).getCentre();
    auto* hit = window.getComponentAt (where);
    ASSERT_NE (hit, nullptr);
    if (auto* button = dynamic_cast<juce::Button*> (hit))
        click (*button);
    else
        hit->mouseDown (mouseEventAt (*hit, hit->getLocalPoint (&window, where).toFloat()));
}
} // namespace

TEST (EditorScreens, OnTheSettingsScreenTheGearClosesItAndHelpOpensThePagesAtOnce)
{
    EditorFixture f;
    auto& e = *f.editor;
    e.setVisible (true);
    // Pressing whatever is on top shows that the open settings overlay leaves the gear and help
    // buttons reachable.
    pressWhereSeen (e, e.settingsButton);
    ASSERT_TRUE (e.settingsOverlay.isVisible());
    pressWhereSeen (e, e.helpButton);
    EXPECT_FALSE (e.settingsOverlay.isVisible());
    EXPECT_EQ (e.helpPage, 1) << "help page 1 at the first click";
    EXPECT_TRUE (e.helpOverlay.isVisible());
    // Three more presses on the help button step from page 1 through page 3 and then close the
    // pages.
    for (int page = 1; page <= 3; ++page)
        pressWhereSeen (e, e.helpButton);
    EXPECT_EQ (e.helpPage, 0);

    pressWhereSeen (e, e.settingsButton);
    ASSERT_TRUE (e.settingsOverlay.isVisible());
    pressWhereSeen (e, e.settingsButton);
    EXPECT_FALSE (e.settingsOverlay.isVisible());
    EXPECT_FALSE (e.settingsVisible);
    EXPECT_NEAR (e.settingsButton.getAlpha(), 1.0f, 0.01f);
}

TEST (EditorScreens, TheRouteButtonOpensTheRoutingScreenOverTheBlurredPanel)
{
    EditorFixture f;
    auto& e = *f.editor;
    e.setSize (1280, 960);
    // Writes the slots in reverse as normalised values, so slot 0 holds stage 14 and slot 14 holds
    // stage 0.
    for (size_t i = 0; i < ParameterIds::slots.size(); ++i)
        f.processor.apvts.getParameter (ParameterIds::slots[i])->setValueNotifyingHost ((float) (14 - (int) i) / 14.0f);
    click (e.routeButton);
    ASSERT_TRUE (e.chainOverlay.isVisible());
    EXPECT_TRUE (e.backdropImage.isValid());
    // Opening rereads the slot parameters, so slot 0 shows stage 14.
    EXPECT_EQ (e.chainOverlay.getChainOrder()[0], 14);

    const auto lift = e.chainOverlay.getSlotBounds (4).getCentre();
    e.chainOverlay.mouseDown (mouseEventAt (e.chainOverlay, lift));
    e.chainOverlay.mouseDrag (mouseEventAt (e.chainOverlay, e.chainOverlay.getSlotBounds (5).getCentre()));
    e.chainOverlay.easeCards();
    controltest::Gallery gallery;
    // The snapshot shows the overlay over the blurred backdrop, with one card lifted and moved one
    // step.
    gallery.add ("routing screen over the panel", e.createComponentSnapshot (e.getLocalBounds()));
    EXPECT_TRUE (gallery.write ("routing-in-editor.png").existsAsFile());

    // Release ends the drag. The route button and then Done are pressed, and after Done closes the
    // overlay the button text reads route.
    e.chainOverlay.mouseUp (mouseEventAt (e.chainOverlay, lift));
    click (e.routeButton);
    e.chainOverlay.mouseDown (mouseEventAt (e.chainOverlay, e.chainOverlay.getDoneButtonBounds().getCentre()));
    EXPECT_FALSE (e.chainOverlay.isVisible());
    EXPECT_EQ (e.routeButton.getButtonText(), "route");
}

TEST (EditorScreens, PanicAsksTheProcessorForAResetAndTheFlashEnds)
{
    EditorFixture f;
    auto& e = *f.editor;
    click (e.settingsButton);
    ASSERT_FALSE (f.processor.isDspResetPending());
    click (e.settingsOverlay.panicButton);
    EXPECT_TRUE (f.processor.isDspResetPending());
    // The panic button's fill colour is read afresh on each call, because it changes some time
    // after the click.
    const auto colour = [&] { return e.settingsOverlay.panicButton.findColour (juce::TextButton::buttonColourId); };
    EXPECT_EQ (colour(), accentBright);
    // The flash is timed, so messages are pumped until the fill returns to bgRaised.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return colour() == bgRaised; }, patientDeadlineMs));
}
