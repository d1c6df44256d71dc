#pragma once

#include <juce_core/juce_core.h>

// A stand-in for the desktop's opener: records its arguments one per line, then exits
// with the given code (after the given pause).
struct FakeOpener
{
    // How long a DesktopOpener driving the stand-in should wait for it: long enough for it to
    // have run on a loaded machine (an opener that ends sooner ends the wait at once).
    static constexpr int patientWaitMs = 20000;

    explicit FakeOpener (int exitCode = 0, const char* pause = "0")
    {
        folder.createDirectory();
        script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + argsFile.getFullPathName()
                                + "\"\nsleep " + pause + "\nexit " + juce::String (exitCode) + "\n",
                                false, false, "\n");
        script.setExecutePermission (true);
    }
    ~FakeOpener() { folder.deleteRecursively(); }

    // The argument count, then each argument, joined by "|".
    juce::String recordedArguments() const
    {
        juce::StringArray lines;
        lines.addLines (argsFile.loadFileAsString());
        lines.removeEmptyStrings();
        return lines.joinIntoString ("|");
    }

    juce::File folder = juce::File::createTempFile ("opener");
    juce::File script = folder.getChildFile ("opener.sh");
    juce::File argsFile = folder.getChildFile ("args");
};
