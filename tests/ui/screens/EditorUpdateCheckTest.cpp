/*
 * Runs the editor's update check against a LocalHttpServer on this machine, reached through the
 * settings' base address. The tests check the request line and which replies open the update
 * notice. They also check that no request is made when the start-up check is off, that the
 * settings button waits for a running check, and that closing the editor does not block on a
 * stalled server. Messages are pumped so that answers posted back to the editor get delivered.
 */
#include <gtest/gtest.h>

#include "services/LocalHttpServer.h"
#include "support/MessagePump.h"
#include "ui/editor/EditorFixture.h"
#include "ui/screens/ScreenTestSupport.h"

#include <chrono>

namespace
{
// Long enough for posted messages already due to be delivered.
constexpr int settleMs = 200;
// The reply the editor accepts as a download address; the cases below refuse an address on another
// host and this same address behind a 404.
const juce::String download = "https://quenmoor.com/download/vorlash-1.2.zip";

// Settings whose start-up check asks the given local server.
AppSettings checkingAt (const juce::String& baseAddress)
{
    auto settings = quietSettings();
    settings.checkUpdatesOnStartup = true;
    settings.updateBaseAddress = baseAddress;
    return settings;
}

// True once the check has stopped running within patientDeadlineMs, false on timeout.
bool answered (BCAPE& editor)
{
    return pumpMessagesUntil ([&] { return ! editor.isUpdateCheckRunning(); }, patientDeadlineMs);
}
} // namespace

TEST (EditorUpdateCheck, TheStartupCheckOpensTheNoticeOnlyForADownloadAddress)
{
    struct Case
    {
        const char* what;
        int status;
        juce::String reply;
        bool noticeShown;
    };
    // Only a 200 reply holding the accepted download address opens the notice. The notice then
    // fills the editor, and a backdrop image is made.
    const Case cases[] = {
        { "up to date", 200, "no-update\n", false },
        { "a download address", 200, download, true },
        { "another host", 200, "https://evil.example/vorlash.zip", false },
        { "an error page", 404, download, false },
    };
    for (const auto& c : cases)
    {
        auto server = LocalHttpServer::replying (c.status, c.reply);
        // Building the fixture starts the editor, which starts the check by itself.
        EditorFixture f (checkingAt (server.baseAddress()));
        auto& e = *f.editor;
        ASSERT_TRUE (answered (e)) << c.what;
        EXPECT_EQ (server.firstRequestLine(), "GET /update/vorlash/1.1.1/linux HTTP/1.1") << c.what;
        EXPECT_EQ (e.updateOverlay.isVisible(), c.noticeShown) << c.what;
        EXPECT_EQ (e.updateOverlay.downloadUrl, c.noticeShown ? download : juce::String()) << c.what;
        if (c.noticeShown)
        {
            EXPECT_EQ (e.updateOverlay.getParentComponent(), &e) << c.what;
            EXPECT_EQ (e.updateOverlay.getBounds(), e.getLocalBounds()) << c.what;
            EXPECT_TRUE (e.backdropImage.isValid()) << c.what;
        }
    }
}

TEST (EditorUpdateCheck, NoCheckIsMadeWhenTheStartupCheckIsOff)
{
    auto server = LocalHttpServer::replying (200, download);
    auto settings = checkingAt (server.baseAddress());
    settings.checkUpdatesOnStartup = false;
    EditorFixture f (settings);
    EXPECT_FALSE (f.editor->isUpdateCheckRunning());
    // A predicate that never holds simply pumps for settleMs, giving any stray request time to
    // reach the server.
    pumpMessagesUntil ([] { return false; }, settleMs);
    EXPECT_EQ (server.connections(), 0);
    EXPECT_FALSE (f.editor->updateOverlay.isVisible());
}

TEST (EditorUpdateCheck, TheSettingsButtonWaitsForTheStartupCheckAndThenAsksTheSameServer)
{
    auto server = LocalHttpServer::replying (200, download);
    EditorFixture f (checkingAt (server.baseAddress()));
    auto& e = *f.editor;
    auto& button = e.settingsOverlay.updateCheckButton;

    // The start-up answer is delivered only once the message loop runs.
    ASSERT_TRUE (e.isUpdateCheckRunning());
    click (e.settingsButton);
    EXPECT_EQ (button.getButtonText(), "checking for updates");
    EXPECT_FALSE (button.isEnabled());
    // This click does nothing, because the button is disabled while the start-up check runs.
    click (button);

    ASSERT_TRUE (answered (e));
    EXPECT_TRUE (e.updateOverlay.isVisible());
    EXPECT_EQ (button.getButtonText(), "check for updates");
    EXPECT_TRUE (button.isEnabled());
    EXPECT_EQ (server.connections(), 1) << "the click while the start-up check ran asked nothing";

    // A second check, started after the first has answered, does reach the server, and the button
    // then offers the update and holds its address.
    click (button);
    EXPECT_EQ (button.getButtonText(), "checking for updates");
    ASSERT_TRUE (answered (e));
    EXPECT_EQ (button.getButtonText(), "get update");
    EXPECT_EQ (e.settingsOverlay.updateUrl, download);
    EXPECT_EQ (server.connections(), 2);
}

TEST (EditorUpdateCheck, ClosingTheWindowDuringAStalledCheckDoesNotWaitForTheServer)
{
    auto server = LocalHttpServer::stalling();
    EditorFixture f (checkingAt (server.baseAddress()));
    // Waits until the server is holding the request, so the close happens mid-check.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return server.connections() == 1; }, patientDeadlineMs));
    ASSERT_TRUE (f.editor->isUpdateCheckRunning());

    // The server holds the request until it goes, far longer than this bound.
    const auto before = std::chrono::steady_clock::now();
    // Destroying the editor must return without waiting for the reply, and the elapsed time is
    // recorded as closeMs.
    f.editor.reset();
    const auto closeMs = std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now() - before).count();
    RecordProperty ("closeMs", (int) closeMs);
    EXPECT_LT (closeMs, 5000);
    // Pumps afterwards so any message posted during the close is delivered with the editor already
    // gone.
    pumpMessagesUntil ([] { return false; }, settleMs);
}
