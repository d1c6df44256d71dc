/*
 * Starts the opener program as a child process with the target as its single argument and waits
 * briefly to see whether it fails. Openers still running after that wait are kept and then dropped
 * once they have ended.
 */
#include "services/DesktopOpener.h"
#include "services/WebAddress.h"

#include <algorithm>

namespace
{
// What a child that could not execute the program exits with.
constexpr juce::uint32 execFailedCode = 255;
} // namespace

DesktopOpener::DesktopOpener (juce::String programToUse, int waitMs) : program (std::move (programToUse)), exitWaitMs (waitMs) {}

juce::Result DesktopOpener::openFolder (const juce::File& folder)
{
    // A default-constructed File is refused before isDirectory is asked.
    if (folder == juce::File() || ! folder.isDirectory())
        return juce::Result::fail ("The folder " + folder.getFullPathName().quoted() + " does not exist.");
    return launch (folder.getFullPathName());
}

juce::Result DesktopOpener::openAddress (const juce::String& address)
{
    if (! WebAddress::isSafeHttps (address))
        return juce::Result::fail ("Not a safe https address: " + address.substring (0, 80).quoted());
    return launch (address);
}

juce::Result DesktopOpener::launch (const juce::String& argument)
{
    forgetFinished();

    auto process = std::make_unique<juce::ChildProcess>();
    // The program and the argument go as separate list items, so spaces or quotes in a path need
    // no escaping.
    if (! process->start (juce::StringArray { program, argument }, 0))
        return juce::Result::fail ("Could not start " + program + ".");

    // An opener that has not ended within the wait counts as launched and is kept.
    if (! process->waitForProcessToFinish (exitWaitMs))
    {
        running.push_back (std::move (process));
        return juce::Result::ok();
    }

    const auto code = process->getExitCode();
    if (code == 0)
        return juce::Result::ok();
    // Exit code 255 is read as the program not being executable; any other non-zero code is
    // reported with its number.
    if (code == execFailedCode)
        return juce::Result::fail ("Could not start " + program + ".");
    return juce::Result::fail (program + " failed with code " + juce::String (code) + ".");
}

void DesktopOpener::forgetFinished()
{
    // This runs at the start of each launch, so finished openers are dropped then and not on any
    // timer.
    running.erase (std::remove_if (running.begin(), running.end(), [] (const auto& p) { return ! p->isRunning(); }),
                   running.end());
}
