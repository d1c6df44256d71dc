#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

// Opens a folder or a web address on the desktop through the desktop's opener program,
// started with an argument list: no shell ever sees the path or the address.
class DesktopOpener
{
public:
    static constexpr const char* defaultProgram = "xdg-open";
    // How long an open waits for the opener to fail before it counts as launched.
    static constexpr int defaultExitWaitMs = 300;
    // A wait that lasts until the opener ends, for openers known to end.
    static constexpr int waitUntilItEnds = -1;

    explicit DesktopOpener (juce::String program = defaultProgram, int exitWaitMs = defaultExitWaitMs);

    // Fails without starting anything unless the folder exists as a folder.
    juce::Result openFolder (const juce::File& folder);
    // Fails without starting anything unless the address passes WebAddress::isSafeHttps.
    juce::Result openAddress (const juce::String& address);

private:
    juce::Result launch (const juce::String& argument);
    void forgetFinished();

    juce::String program;
    int exitWaitMs;
    // Openers still running after the wait, kept so that they are reaped once they end.
    std::vector<std::unique_ptr<juce::ChildProcess>> running;
};
