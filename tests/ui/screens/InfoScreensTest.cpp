/*
 * Tests the help, splash, update and background-animation warning screens by calling their button
 * handlers and mouse handlers directly. Each case then checks which callbacks fired and in what
 * order, whether the screen is still visible, and what the FakeOpener recorded. Before every case,
 * each table-driven test shows the screen again with shownAt and clears the recorded calls and the
 * opener's argument file, so no case sees another's results. HelpPages is checked to decode only
 * through page and to keep scaled copies at one size only. The last test paints every screen over
 * a blurred backdrop at two sizes into one gallery image.
 */
#include <gtest/gtest.h>

#include "services/DesktopOpener.h"
#include "support/FakeOpener.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"
#include "ui/screens/BgAnimWarningOverlay.h"
#include "ui/screens/HelpOverlay.h"
#include "ui/screens/HelpPages.h"
#include "ui/screens/ScreenLinks.h"
#include "ui/screens/SplashOverlay.h"
#include "ui/screens/UpdateOverlay.h"
#include "ui/visualizers/PanelMouseEvent.h"
#include "ui/screens/ScreenTestSupport.h"

namespace
{
// What a screen reported, in order.
struct Calls
{
    // Callback names in the order they fired; joined gives the comma-separated form that the case
    // tables compare against.
    juce::StringArray seen;
    std::function<void()> record (const char* what)
    {
        // Captures this, so the callback writes into this Calls object, and the object must stay
        // alive while the screen can still call it.
        return [this, what] { seen.add (what); };
    }
    juce::String joined() const { return seen.joinIntoString (","); }
};

// Shows again a screen that an earlier case may have closed, at the given size.
void shownAt (juce::Component& screen, int width, int height)
{
    screen.setBounds (0, 0, width, height);
    screen.setVisible (true);
}
} // namespace

TEST (HelpOverlay, StepsThroughThreePagesAndClosesOnTheFourthClick)
{
    HelpOverlay help;
    juce::Array<int> pages;
    help.onPageChanged = [&] (int page) { pages.add (page); };
    help.setBounds (0, 0, 640, 480);
    help.open();
    EXPECT_TRUE (help.isVisible());
    // open reports page 1, and the three clicks report 2, 3 and then 0, because the click past
    // page 3 closes the overlay.
    for (int n = 0; n < 3; ++n)
        help.mouseDown (mouseEventAt (help, { 100.0f, 100.0f }));
    EXPECT_EQ (pages, juce::Array<int> ({ 1, 2, 3, 0 }));
    EXPECT_EQ (help.getPage(), 0);
    EXPECT_FALSE (help.isVisible());

    // Reopening starts again at page 1, the fifth report; dismiss then sets the page back to 0
    // without a sixth report.
    help.open();
    EXPECT_EQ (help.getPage(), 1);
    help.dismiss();
    EXPECT_EQ (help.getPage(), 0);
    EXPECT_EQ (pages.size(), 5) << "dismissing reports nothing";
}

TEST (HelpPages, DecodeOnFirstShowAndScaleOncePerSize)
{
    HelpPages pages;
    EXPECT_EQ (pages.heldPages(), 0);
    // held only returns what page has already decoded and scaled, so before any page call it gives
    // an invalid image.
    EXPECT_FALSE (pages.held (2, 640, 480).isValid()) << "paint never decodes";
    const auto first = pages.page (2, 640, 480);
    ASSERT_TRUE (first.isValid());
    EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (640, 480));
    EXPECT_EQ (pages.heldPages(), 1);
    // Equal pixel data pointers show that the second call returned the held image instead of
    // scaling a new one.
    EXPECT_EQ (pages.page (2, 640, 480).getPixelData(), first.getPixelData()) << "the same size is not scaled again";
    EXPECT_EQ (pages.held (2, 640, 480).getPixelData(), first.getPixelData());
    EXPECT_FALSE (pages.held (2, 800, 600).isValid());

    // Only one page is held after a page at 800 x 600, so the copy at 640 x 480 was dropped.
    EXPECT_EQ (pages.page (3, 800, 600).getBounds(), juce::Rectangle<int> (800, 600));
    EXPECT_EQ (pages.heldPages(), 1) << "a new size drops the copies of the old one";

    // Page numbers 0, 4 and -1 give an invalid image, and so does a zero width.
    for (int invalid : { 0, 4, -1 })
        EXPECT_FALSE (pages.page (invalid, 640, 480).isValid()) << invalid;
    EXPECT_FALSE (pages.page (1, 0, 480).isValid());
}

TEST (SplashOverlay, ButtonsCloseAndReportInOrder)
{
    FakeOpener fake;
    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);
    SplashOverlay splash ({}, opener);
    Calls calls;
    splash.onClose = calls.record ("close");
    splash.onDontShowAgain = calls.record ("dont-show");

    // Each case gives the action, the callbacks expected in order, and the opener's recording,
    // which is empty when nothing was opened.
    struct Case { const char* what; std::function<void()> act; const char* calls; const char* opened; };
    const Case cases[] = {
        { "CLOSE", [&] { click (splash.closeButton); }, "close", "" },
        { "don't show again", [&] { click (splash.dontShowAgainButton); }, "dont-show,close", "" },
        { "a click anywhere", [&] { splash.mouseDown (mouseEventAt (splash, { 5.0f, 5.0f })); }, "close", "" },
        { "the site", [&] { click (splash.siteButton); }, "", "1|https://quenmoor.com" },
        { "the community", [&] { click (splash.communityButton); }, "", "1|https://discord.gg/quenmoor" },
    };
    for (const auto& c : cases)
    {
        shownAt (splash, 640, 480);
        calls.seen.clear();
        // With the argument file deleted, an empty recording means this case opened nothing.
        fake.argsFile.deleteFile();
        c.act();
        EXPECT_EQ (calls.joined(), c.calls) << c.what;
        // The splash must be hidden exactly when close was reported; the site and community
        // buttons open an address and leave it shown.
        EXPECT_EQ (splash.isVisible(), calls.seen.contains ("close") == false) << c.what;
        EXPECT_EQ (fake.recordedArguments(), c.opened) << c.what;
    }
}

TEST (SplashOverlay, WelcomeTextFitsItsBoxAboveTheButtons)
{
    FakeOpener fake;
    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);
    SplashOverlay splash ({}, opener);
    for (const auto& [w, h] : { std::pair { 640, 480 }, std::pair { 1280, 960 }, std::pair { 2560, 1920 } })
    {
        // Scoped to this iteration, so each of the three sizes is checked under its own layout
        // size.
        controltest::ScopedLayoutSize size (w, h);
        splash.setBounds (0, 0, w, h);
        const auto area = splash.welcomeTextArea(), text = splash.welcomeTextBounds();
        EXPECT_GE (text.getX(), area.getX()) << w;
        EXPECT_LE (text.getRight(), area.getRight()) << w;
        // The text must end above the top of the close button, not just inside its own area.
        EXPECT_LT (text.getBottom(), (float) splash.closeButton.getY()) << w;
        // Every line fits on its own: none wraps.
        juce::StringArray lines;
        // Each line is measured on its own against the area's width; a wider line would wrap.
        lines.addLines (SplashOverlay::welcomeText());
        for (const auto& line : lines)
            EXPECT_LE (monoFont (vh (2.4f)).getStringWidthFloat (line), area.getWidth()) << w << " " << line;
    }
}

TEST (UpdateOverlay, GetUpdateOpensOnlyAGivenAddressAndEveryButtonCloses)
{
    FakeOpener fake;
    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);
    UpdateOverlay notice ({}, opener);
    Calls calls;
    notice.onClose = calls.record ("close");
    notice.onDontCheck = calls.record ("dont-check");

    // button points into notice, so the table is only valid while notice exists.
    struct Case { const char* what; const char* address; juce::Button* button; const char* calls; const char* opened; };
    const Case cases[] = {
        { "get update with an address", "https://quenmoor.com/get/vorlash-1.2.0", &notice.getUpdateButton, "close",
          "1|https://quenmoor.com/get/vorlash-1.2.0" },
        { "an empty address only closes", "", &notice.getUpdateButton, "close", "" },
        { "CLOSE", "https://quenmoor.com/get", &notice.closeButton, "close", "" },
        { "don't check", "https://quenmoor.com/get", &notice.dontCheckButton, "dont-check,close", "" },
    };
    for (const auto& c : cases)
    {
        shownAt (notice, 640, 480);
        // The address is set before each click, so each case decides from its own address,
        // including the empty one.
        notice.downloadUrl = c.address;
        calls.seen.clear();
        fake.argsFile.deleteFile();
        click (*c.button);
        EXPECT_EQ (calls.joined(), c.calls) << c.what;
        // Every button closes the notice, even get update when there is nothing to open.
        EXPECT_FALSE (notice.isVisible()) << c.what;
        EXPECT_EQ (fake.recordedArguments(), c.opened) << c.what;
    }
}

TEST (BgAnimWarningOverlay, OnlyEnableAcceptsAndABackgroundClickDoesNothing)
{
    BgAnimWarningOverlay warning ({});
    Calls calls;
    warning.onEnable = calls.record ("enable");
    warning.onClose = calls.record ("close");

    struct Case { const char* what; std::function<void()> act; const char* calls; bool visible; };
    const Case cases[] = {
        { "enable", [&] { click (warning.enableButton); }, "enable,close", false },
        { "nevermind", [&] { click (warning.nevermindButton); }, "close", false },
        { "a click beside the buttons", [&] { warning.mouseDown (mouseEventAt (warning, { 5.0f, 5.0f })); }, "", true },
    };
    for (const auto& c : cases)
    {
        shownAt (warning, 640, 480);
        calls.seen.clear();
        c.act();
        EXPECT_EQ (calls.joined(), c.calls) << c.what;
        // Unlike the splash, a background click leaves the warning visible and reports nothing.
        EXPECT_EQ (warning.isVisible(), c.visible) << c.what;
    }
}

TEST (InfoScreens, PicturesOverTheBlurredBackdrop)
{
    FakeOpener fake;
    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);
    controltest::Gallery gallery;
    for (const auto& [w, h] : { std::pair { 640, 480 }, std::pair { 1280, 960 } })
    {
        controltest::ScopedLayoutSize size (w, h);
        // Every BackdropSource call returns the same blurred image, so all three screens paint
        // over one backdrop per size.
        const auto backdrop = blurredBackground (w, h);
        const BackdropSource source = [backdrop] { return backdrop; };
        SplashOverlay splash (source, opener);
        UpdateOverlay notice (source, opener);
        BgAnimWarningOverlay warning (source);
        for (auto [caption, screen] : { std::pair<const char*, juce::Component*> { "splash", &splash },
                                        { "update notice", &notice }, { "warning", &warning } })
        {
            shownAt (*screen, w, h);
            gallery.add (juce::String (caption) + " " + juce::String (w) + " x " + juce::String (h),
                         controltest::paint (*screen, juce::Colours::black));
        }
        // One row per size, so each row holds the three screens at the same size.
        gallery.startRow();
    }
    // The picture is for a person to look at; the test only checks that the file was written.
    EXPECT_TRUE (gallery.write ("info-screens.png").existsAsFile());
}
