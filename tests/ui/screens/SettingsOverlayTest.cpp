/*
 * Tests SettingsOverlay against FakeHost, which keeps an AppSettings and notes each request as a
 * short word. Each test compares the comma-separated requests a click produced, in order, through
 * takeCalls. The fixture shows the screen at 1280 x 960 inside a parent component and clears the
 * notes made while building it. The tests cover the scale buttons and how they fit the host's
 * room, the toggles and the setting each one changes, the background animation warning, the update
 * button across a check's results, the panic flash run by delayed steps the test holds, and the
 * folder and link buttons, whose arguments the FakeOpener records.
 */
#include <gtest/gtest.h>

#include "services/AppVersion.h"
#include "services/DesktopOpener.h"
#include "support/FakeOpener.h"
#include "support/MessagePump.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/Palette.h"
#include "ui/editor/AppSettings.h"
#include "ui/screens/OpenerAlert.h"
#include "ui/screens/ScreenTestSupport.h"
#include "ui/screens/SettingsOverlay.h"
#include "ui/visualizers/PanelMouseEvent.h"

namespace
{
// A window stand-in that keeps the settings and notes every request, in order.
struct FakeHost : SettingsOverlay::Host
{
    AppSettings& settings() override { return values; }
    void saveSettings() override { note ("save"); }
    juce::Image backdrop() override { return picture; }
    void renewBackdrop() override { note ("backdrop"); }
    void repaintWindow() override { note ("repaint"); }
    void showBackgroundFrames() override { note ("bg-frames"); }
    void applyBackgroundVisibility() override { note ("bg-shown"); }
    void showCanFrames() override { note ("can-frames"); }
    void applyCanVisibility() override { note ("can-shown"); }
    juce::Rectangle<int> windowRoom() override { return room; }
    void resizeWindow (int w, int h) override { note ("resize " + juce::String (w) + "x" + juce::String (h)); }
    void showTooltips (bool shown) override { note (shown ? "tips-on" : "tips-off"); }
    void panic() override { note ("panic"); }
    void showSplash() override { note ("splash"); }
    void showBgAnimWarning() override { note ("warning"); }
    bool isUpdateCheckRunning() override { return pending != nullptr; }
    // Refuses a second check while one is pending, and keeps the result callback so that
    // finishCheck can deliver it later.
    bool startUpdateCheck (UpdateResult result) override
    {
        if (pending != nullptr)
            return false;
        pending = std::move (result);
        note ("check");
        return true;
    }
    void closeSettings() override { note ("close"); }

    // Moves the callback out and clears pending before calling it, so the host already reports no
    // running check when the result arrives.
    void finishCheck (bool ok, bool available, const juce::String& address)
    {
        auto result = std::move (pending);
        pending = nullptr;
        result (ok, available, address);
    }
    void note (const juce::String& what) { calls.add (what); }
    // Returns the notes since the last take and clears them, so each step sees only its own.
    juce::String takeCalls()
    {
        auto joined = calls.joinIntoString (",");
        calls.clear();
        return joined;
    }

    AppSettings values;
    juce::Image picture;
    // Large enough for every scale, until a case puts in a smaller room.
    juce::Rectangle<int> room { 0, 0, 3840, 2100 };
    UpdateResult pending;
    juce::StringArray calls;
};

struct SettingsOverlayTest : ::testing::Test
{
    SettingsOverlayTest()
    {
        // The screen is given a parent because the panic test checks what happens once it is
        // removed from that parent.
        screen.setBounds (0, 0, 1280, 960);
        parent.addAndMakeVisible (screen);
        host.takeCalls();
    }

    // Declared first, so the layout size is in place before the screen is built and is undone only
    // after it.
    controltest::ScopedLayoutSize layoutSize { 1280, 960 };
    FakeHost host;
    FakeOpener fake;
    DesktopOpener opener { fake.script.getFullPathName(), FakeOpener::patientWaitMs };
    juce::Component parent;
    SettingsOverlay screen { host, opener };
};
} // namespace

TEST_F (SettingsOverlayTest, ScaleButtonsSaveTheSizeBeforeResizingAndFitTheDisplay)
{
    struct Case { juce::TextButton* button; juce::Rectangle<int> room; const char* calls; const char* text; };
    const juce::Rectangle<int> small (0, 0, 1366, 738);
    // In the 3840 x 2100 room the four scales give 640 x 480 up to 2560 x 1920; in the small room,
    // 1x and 2x both shrink to the same fitted size and their labels gain "fit".
    const Case cases[] = {
        { &screen.size50Button, host.room, "save,resize 640x480", "0.5x" },
        { &screen.size100Button, host.room, "save,resize 1280x960", "1x" },
        { &screen.size150Button, host.room, "save,resize 1920x1440", "1.5x" },
        { &screen.size200Button, host.room, "save,resize 2560x1920", "2x" },
        // 738 high holds 984 x 738.
        { &screen.size100Button, small, "save,resize 984x738", "1x fit" },
        { &screen.size200Button, small, "save,resize 984x738", "2x fit" },
    };
    for (const auto& c : cases)
    {
        host.room = c.room;
        // refreshFromSettings relabels the buttons for the current room, so it runs after the room
        // changes.
        screen.refreshFromSettings();
        EXPECT_EQ (c.button->getButtonText(), c.text);
        click (*c.button);
        EXPECT_EQ (host.takeCalls(), c.calls) << c.text;
        // The last word of the calls, for example 1920x1440 for 1.5x, is also the size that must
        // be kept in the settings.
        const auto expected = juce::String (c.calls).fromLastOccurrenceOf (" ", false, false);
        EXPECT_EQ (juce::String (host.values.windowWidth) + "x" + juce::String (host.values.windowHeight), expected);
    }
}

TEST_F (SettingsOverlayTest, TogglesChangeTheirSettingAndSave)
{
    struct Case
    {
        const char* what;
        juce::TextButton* button;
        std::function<int (const AppSettings&)> setting;
        int after;
        const char* calls;
    };
    // The cases run in order on one screen, so each starts from the state the one before left: bg
    // goes off and then on, and the theme goes to light and then pb.
    const Case cases[] = {
        { "bg off", &screen.bgButton, [] (const AppSettings& s) { return (int) s.bgEnabled; }, 0, "bg-shown,backdrop,repaint,save" },
        { "bg on", &screen.bgButton, [] (const AppSettings& s) { return (int) s.bgEnabled; }, 1, "bg-frames,bg-shown,backdrop,repaint,save" },
        { "can off", &screen.canButton, [] (const AppSettings& s) { return (int) s.canEnabled; }, 0, "can-shown,backdrop,repaint,save" },
        { "light", &screen.lightButton, [] (const AppSettings& s) { return s.themeMode; }, 1, "bg-frames,backdrop,repaint,save" },
        { "pb", &screen.pbButton, [] (const AppSettings& s) { return s.themeMode; }, 2, "bg-frames,backdrop,repaint,save" },
        { "can anim off", &screen.canAnimButton, [] (const AppSettings& s) { return (int) s.canAnimEnabled; }, 0, "backdrop,save" },
        { "blur off", &screen.blurButton, [] (const AppSettings& s) { return (int) s.blurEnabled; }, 0, "save,repaint" },
        { "blur on", &screen.blurButton, [] (const AppSettings& s) { return (int) s.blurEnabled; }, 1, "save,backdrop,repaint" },
        { "splash off", &screen.splashEnableButton, [] (const AppSettings& s) { return (int) s.splashEnabled; }, 0, "save" },
        { "startup check off", &screen.startupCheckButton, [] (const AppSettings& s) { return (int) s.checkUpdatesOnStartup; }, 0, "save" },
        { "tooltips off", &screen.tooltipsButton, [] (const AppSettings& s) { return (int) s.tooltipsEnabled; }, 0, "tips-off,save" },
        { "folder only", &screen.navFolderButton, [] (const AppSettings& s) { return (int) s.navScope; }, 1, "save" },
        { "all patches", &screen.navAllButton, [] (const AppSettings& s) { return (int) s.navScope; }, 0, "save" },
    };
    for (const auto& c : cases)
    {
        click (*c.button);
        EXPECT_EQ (c.setting (host.values), c.after) << c.what;
        EXPECT_EQ (host.takeCalls(), c.calls) << c.what;
    }
    // The three themes and the two scopes are each one choice.
    EXPECT_TRUE (screen.pbButton.getToggleState());
    EXPECT_FALSE (screen.darkButton.getToggleState() || screen.lightButton.getToggleState());
    EXPECT_TRUE (screen.navAllButton.getToggleState());
    EXPECT_FALSE (screen.navFolderButton.getToggleState());
    click (screen.navFolderButton);
    EXPECT_TRUE (screen.navFolderButton.getToggleState());
    EXPECT_FALSE (screen.navAllButton.getToggleState());
}

TEST_F (SettingsOverlayTest, BackgroundAnimationAsksFirstUntilTheWarningWasAccepted)
{
    // Until the warning has been accepted, a click only asks for the warning; the button is turned
    // back off and the setting stays off.
    click (screen.bgAnimButton);
    EXPECT_EQ (host.takeCalls(), "warning");
    EXPECT_FALSE (screen.bgAnimButton.getToggleState());
    EXPECT_FALSE (host.values.bgAnimEnabled);

    host.values.shownBgAnimWarning = true;
    click (screen.bgAnimButton);
    EXPECT_TRUE (host.values.bgAnimEnabled);
    EXPECT_EQ (host.takeCalls(), "bg-frames,repaint,backdrop,save");
    click (screen.bgAnimButton);
    EXPECT_FALSE (host.values.bgAnimEnabled);
}

TEST_F (SettingsOverlayTest, RefreshShowsTheSettingsAndAVersionText)
{
    host.values.splashEnabled = false;
    host.values.checkUpdatesOnStartup = false;
    host.values.themeMode = 1;
    // The version button copies the label to the clipboard and shows "copied" until
    // refreshFromSettings puts the version text back.
    click (screen.versionButton);
    EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), AppVersion::label());
    EXPECT_EQ (screen.versionButton.getButtonText(), "copied");
    screen.refreshFromSettings();
    EXPECT_FALSE (screen.splashEnableButton.getToggleState());
    EXPECT_FALSE (screen.startupCheckButton.getToggleState());
    EXPECT_TRUE (screen.lightButton.getToggleState());
    EXPECT_EQ (screen.versionButton.getButtonText(), "v1.1.1:linux");
}

TEST_F (SettingsOverlayTest, UpdateButtonWaitsForTheCheckInFlight)
{
    struct Step { const char* what; std::function<void()> act; const char* text; bool enabled; const char* calls; };
    // The steps run in order against one screen and one host, so each depends on the state the
    // step before it left.
    const Step steps[] = {
        { "a click starts a check", [&] { click (screen.updateCheckButton); }, "checking for updates", false, "check" },
        { "reopening while it runs keeps it waiting", [&] { screen.refreshFromSettings(); }, "checking for updates", false, "" },
        { "a failure", [&] { host.finishCheck (false, false, {}); }, "connection error", true, "" },
        { "a click checks again", [&] { click (screen.updateCheckButton); }, "checking for updates", false, "check" },
        { "an update", [&] { host.finishCheck (true, true, "https://quenmoor.com/get/1.2"); }, "get update", true, "" },
        { "a click opens it and checks nothing", [&] { click (screen.updateCheckButton); }, "get update", true, "" },
        { "reopening forgets it", [&] { screen.refreshFromSettings(); }, "check for updates", true, "" },
        { "up to date", [&] { click (screen.updateCheckButton); host.finishCheck (true, false, {}); }, "up to date", true, "check" },
        { "then a click does nothing", [&] { click (screen.updateCheckButton); }, "up to date", true, "" },
    };
    for (const auto& s : steps)
    {
        s.act();
        EXPECT_EQ (screen.updateCheckButton.getButtonText(), s.text) << s.what;
        EXPECT_EQ (screen.updateCheckButton.isEnabled(), s.enabled) << s.what;
        EXPECT_EQ (host.takeCalls(), s.calls) << s.what;
    }
    // Only the get update click reached the opener, so the recording holds just that address.
    EXPECT_EQ (fake.recordedArguments(), "1|https://quenmoor.com/get/1.2");

    // A check the screen did not start (the start-up check) leaves the button waiting until it ends.
    host.startUpdateCheck ([] (bool, bool, const juce::String&) {});
    screen.refreshFromSettings();
    EXPECT_FALSE (screen.updateCheckButton.isEnabled());
    host.finishCheck (true, false, {});
    screen.updateCheckFinished();
    EXPECT_TRUE (screen.updateCheckButton.isEnabled());
    EXPECT_EQ (screen.updateCheckButton.getButtonText(), "check for updates");
}

TEST_F (SettingsOverlayTest, PanicAsksForAResetAndTheButtonFlashesForHalfASecond)
{
    // The test keeps the clock: each delayed step waits here until the test lets its time pass.
    std::vector<std::pair<int, std::function<void()>>> later;
    // Each step the screen schedules is stored with its delay and runs only when the test calls
    // it.
    screen.setDelayedSteps ([&later] (int ms, std::function<void()> step) { later.emplace_back (ms, std::move (step)); });
    const auto colour = [this] { return screen.panicButton.findColour (juce::TextButton::buttonColourId); };

    // Panic notifies the host and lights the button at once, with one step queued to restore the
    // colour after 500 ms.
    click (screen.panicButton);
    EXPECT_EQ (host.takeCalls(), "panic");
    EXPECT_EQ (colour(), accentBright);
    ASSERT_EQ (later.size(), 1u);
    EXPECT_EQ (later[0].first, 500);

    later[0].second();
    EXPECT_EQ (colour(), bgRaised);

    // A screen taken out of its window keeps the colour it has.
    click (screen.panicButton);
    EXPECT_EQ (host.takeCalls(), "panic");
    // With the screen out of its parent, the queued step leaves the bright colour in place.
    parent.removeChildComponent (&screen);
    ASSERT_EQ (later.size(), 2u);
    later[1].second();
    EXPECT_EQ (colour(), accentBright);
}

TEST_F (SettingsOverlayTest, FoldersAndLinksOpenOnlyWhatExists)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Quenmoor/Vorlash");
    // Another test of this process may have made it.
    folder.deleteRecursively();
    click (screen.openPatchFolderButton);
    EXPECT_EQ (fake.recordedArguments(), "") << "no patch folder yet";
    // ... and says so.
    juce::AlertWindow* alert = nullptr;
    ASSERT_TRUE (pumpMessagesUntil ([&] {
        // The alert arrives through the message loop, so the test pumps until it is the current
        // modal component.
        alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
        return alert != nullptr;
    }, patientDeadlineMs));
    EXPECT_EQ (alert->getName(), OpenerAlert::folderTitle);
    const juce::Component::SafePointer<juce::AlertWindow> shown (alert);
    alert->exitModalState (0);
    pumpMessagesUntil ([&] { return shown == nullptr; }, patientDeadlineMs);
    // Once the folder exists, the same button passes its full path to the opener.
    ASSERT_TRUE (folder.createDirectory());
    click (screen.openPatchFolderButton);
    EXPECT_EQ (fake.recordedArguments(), "1|" + folder.getFullPathName());
    click (screen.communityLinkButton);
    EXPECT_EQ (fake.recordedArguments(), "1|https://discord.gg/quenmoor");
    // A click on the screen at (5, 900) asks the host to close the settings.
    screen.mouseDown (mouseEventAt (screen, { 5.0f, 900.0f }));
    EXPECT_EQ (host.takeCalls(), "close");
}

TEST_F (SettingsOverlayTest, PicturesOverTheBlurredBackdrop)
{
    controltest::Gallery gallery;
    for (const auto& [w, h] : { std::pair { 1280, 960 }, std::pair { 640, 480 } })
    {
        controltest::ScopedLayoutSize size (w, h);
        // The screen reads its backdrop from the host's picture, so it is replaced for each size
        // before painting.
        host.picture = blurredBackground (w, h);
        screen.setBounds (0, 0, w, h);
        screen.refreshFromSettings();
        gallery.add (juce::String (w) + " x " + juce::String (h), controltest::paint (screen, juce::Colours::black));
    }
    EXPECT_TRUE (gallery.write ("settings-screen.png").existsAsFile());
}
