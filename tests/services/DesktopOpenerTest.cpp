/*
 * Runs DesktopOpener against a FakeOpener script that records the arguments it receives. The tests
 * check that folders and addresses reach the opener unchanged and that refused inputs start
 * nothing. They also check how a failing, missing or slow opener is reported.
 */
#include <gtest/gtest.h>

#include "services/DesktopOpener.h"
#include "support/FakeOpener.h"

TEST (DesktopOpener, passesTheFolderAsOneUnalteredArgument)
{
    FakeOpener fake;
    // The name holds spaces, quotes, a semicolon and command substitution; if it were run through
    // a shell, a file named pwned would appear.
    const auto awkward = fake.folder.getChildFile ("a b;$(touch pwned)'\"`x`");
    ASSERT_TRUE (awkward.createDirectory());

    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);
    const auto result = opener.openFolder (awkward);

    EXPECT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_EQ (fake.recordedArguments(), "1|" + awkward.getFullPathName());
    EXPECT_FALSE (fake.folder.getChildFile ("pwned").exists());
    // Both the fake's folder and the working directory are checked, because either one could be
    // where a shell would run.
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());
}

TEST (DesktopOpener, passesASafeAddressUnaltered)
{
    FakeOpener fake;
    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);
    const juce::String address = "https://quenmoor.example/a?b=1&c=2;d";

    EXPECT_TRUE (opener.openAddress (address).wasOk());
    // Query characters and a semicolon in an address also pass through untouched.
    EXPECT_EQ (fake.recordedArguments(), "1|" + address);
}

TEST (DesktopOpener, refusesWhatItMustNotOpenAndStartsNothing)
{
    FakeOpener fake;
    DesktopOpener opener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);

    EXPECT_TRUE (opener.openFolder (fake.folder.getChildFile ("missing")).failed());
    EXPECT_TRUE (opener.openFolder (fake.script).failed());
    EXPECT_TRUE (opener.openFolder (juce::File()).failed());
    // Refused here: plain http, a javascript scheme, shell syntax, an address containing a space,
    // and the empty string.
    for (const auto* address : { "http://quenmoor.example", "javascript:alert(1)", "$(id)", "https://x.example/ y", "" })
        EXPECT_TRUE (opener.openAddress (address).failed()) << address;
    // No args file means that none of the refused calls started the opener.
    EXPECT_FALSE (fake.argsFile.exists());
}

TEST (DesktopOpener, reportsAnOpenerThatFailsOrIsMissing)
{
    FakeOpener failing (3);
    EXPECT_TRUE (DesktopOpener (failing.script.getFullPathName(), FakeOpener::patientWaitMs).openFolder (failing.folder).failed());
    // A command that does not exist also gives a failed result.
    EXPECT_TRUE (DesktopOpener ("vorlash-no-such-opener", FakeOpener::patientWaitMs).openFolder (failing.folder).failed());
}

TEST (DesktopOpener, anOpenerStillRunningAfterTheWaitCountsAsLaunched)
{
    FakeOpener slow (0, "5");
    // The wait is 50 ms, and the fake is still running when it ends; that counts as success.
    DesktopOpener opener (slow.script.getFullPathName(), 50);
    EXPECT_TRUE (opener.openFolder (slow.folder).wasOk());
}
