/*
 * Builds and destroys the real editor against a processor to check what happens around its
 * lifetime. The cases are construction under different settings files, teardown with asynchronous
 * messages still queued, adding and removing the tooltip window, clamping of a saved window size,
 * and the absence of the JUCE splash. Each editor reads its settings from
 * AppFolders::settingsFile() when it is built, so every case writes that file first.
 * deliverPendingMessages drains the queue, so callbacks posted during a test run before its checks
 * end.
 */
#include "ui/editor/EditorFixture.h"

#include "engine/processor/ParameterIds.h"
#include "support/MessagePump.h"

#include <thread>

namespace
{
// Delivers every message already posted, and those they post.
void deliverPendingMessages()
{
    // With the argument true the call returns false instead of waiting when the queue is empty, so
    // the loop ends.
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

// Searches only direct children and returns the first TooltipWindow, or null.
juce::TooltipWindow* tooltipWindowOf (BCAPE& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* window = dynamic_cast<juce::TooltipWindow*> (child))
            return window;
    return nullptr;
}

// Run under the address and undefined-behaviour sanitizers, these catch a control or look
// destroyed before what still points at it, and listeners left registered.
TEST (EditorLifetime, BuildsAndTearsDownWithEverySettingsMix)
{
    struct Case
    {
        const char* what;
        bool tooltips, splash, bg, can, bgAnim;
    };
    // Each row sets five switches. The splash row also expects backdropImage to be valid, since
    // the test ties a valid backdrop to the splash being on.
    const Case cases[] = {
        { "defaults", true, false, true, true, false },
        { "tooltips off", false, false, true, true, false },
        { "splash on", true, true, true, true, false },
        { "nothing animated", true, false, false, false, false },
        { "background animated", false, true, true, false, true },
    };
    // One processor serves every case, so each torn-down editor must leave it fit for the next.
    BCAP processor;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto settings = quietSettings();
        settings.tooltipsEnabled = c.tooltips;
        settings.splashEnabled = c.splash;
        settings.bgEnabled = c.bg;
        settings.canEnabled = c.can;
        settings.bgAnimEnabled = c.bgAnim;
        ASSERT_TRUE (settings.writeTo (AppFolders::settingsFile()));

        auto editor = std::make_unique<BCAPE> (processor);
        EXPECT_EQ (editor->getWidth(), 1280);
        EXPECT_EQ (editor->getHeight(), 960);
        EXPECT_EQ (tooltipWindowOf (*editor) != nullptr, c.tooltips);
        EXPECT_EQ (editor->splashOverlay.isVisible(), c.splash);
        EXPECT_EQ (editor->backdropImage.isValid(), c.splash);
        EXPECT_FALSE (editor->settingsOverlay.isVisible());
        EXPECT_FALSE (editor->isUpdateCheckRunning());
        // It goes while the rest of its animations is being decoded.
        editor->decodeRemainingFrames();
        editor.reset();
    }
    // Runs whatever the destroyed editors left queued while this test still owns the process.
    deliverPendingMessages();
}

TEST (EditorLifetime, MessagesQueuedAtTeardownFindNothing)
{
    EditorFixture fixture;
    auto& parameters = fixture.processor.apvts;

    // Parameter changes from another thread queue the attachments' updates.
    std::thread host ([&]
    {
        // Setting parameters off the message thread makes the attachments post their updates
        // instead of applying them at once.
        for (const auto* id : { ParameterIds::grask, ParameterIds::mix, ParameterIds::link, ParameterIds::delayTimeL,
                                ParameterIds::graskLfoEnable, ParameterIds::bypassReverb })
            parameters.getParameter (id)->setValueNotifyingHost (0.9f);
    });
    host.join();
    int delivered = 0;
    // The SafePointer becomes null once the editor is deleted, so this callback counts only if the
    // editor still exists when it runs.
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<BCAPE> (fixture.editor.get()), &delivered]
    {
        if (safe != nullptr)
            ++delivered;
    });
    fixture.editor->repaint();

    // The reset must come before draining, so that the queued attachment updates, the repaint and
    // the callAsync all meet a deleted editor.
    fixture.editor.reset();
    deliverPendingMessages();
    EXPECT_EQ (delivered, 0);

    // The processor goes on without listeners of the gone editor.
    parameters.getParameter (ParameterIds::link)->setValueNotifyingHost (0.1f);
    deliverPendingMessages();
}

TEST (EditorLifetime, TooltipWindowLivesOnlyWhileTooltipsAreOn)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;
    ASSERT_NE (tooltipWindowOf (editor), nullptr);

    editor.setTooltipsEnabled (false);
    EXPECT_EQ (tooltipWindowOf (editor), nullptr);
    EXPECT_FALSE (editor.tooltipsEnabled);
    EXPECT_EQ (editor.satDriveKnob.getTooltip(), juce::String()) << "knobs have no tooltip of their own";
    EXPECT_EQ (editor.oversampleButton.getTooltip(), "Oversample") << "controls keep their tooltip texts";

    editor.setTooltipsEnabled (true);
    // Enabling tooltips a second time must not add a second window.
    editor.setTooltipsEnabled (true);
    int windows = 0;
    for (auto* child : editor.getChildren())
        windows += dynamic_cast<juce::TooltipWindow*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (windows, 1);
}

TEST (EditorLifetime, SavedWindowSizeIsLegal)
{
    const struct
    {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = { { 1280, 960, 1280, 960 }, { 1000, 100, 1000, 750 }, { 100000, 5, 2560, 1920 }, { -5, -5, 640, 480 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        auto settings = quietSettings();
        const auto file = AppFolders::settingsFile();
        // The settings folder may not exist yet under the scratch home, so it is created before
        // the file is written.
        file.getParentDirectory().createDirectory();
        auto xml = settings.toXml();
        xml->setAttribute ("windowWidth", c.width);
        xml->setAttribute ("windowHeight", c.height);
        ASSERT_TRUE (xml->writeTo (file));

        BCAP processor;
        BCAPE editor (processor);
        EXPECT_EQ (editor.getWidth(), c.expectedWidth);
        EXPECT_EQ (editor.getHeight(), c.expectedHeight);
    }
}
} // namespace

// The program is GPL software built without JUCE's badge, which would cover the settings and
// help buttons for the first seconds of every window.
TEST (EditorLifetime, ShowsNoJuceBadge)
{
    // Every direct child of the editor is checked for being a JUCESplashScreen.
    EditorFixture f;
    for (auto* child : f.editor->getChildren())
        EXPECT_EQ (dynamic_cast<juce::JUCESplashScreen*> (child), nullptr);
}
