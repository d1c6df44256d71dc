#pragma once

#include <juce_core/juce_core.h>

// A stand-in for the desktop's opener: records its arguments one per line, then exits
// with the given code (after the given pause).
struct FakeOpener
{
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
