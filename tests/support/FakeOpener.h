#pragma once

#include "services/DesktopOpener.h"

#include <juce_core/juce_core.h>

// A stand-in for the desktop's opener: records its arguments one per line, then exits
// with the given code (after the given pause).
struct FakeOpener
{
    // What a DesktopOpener driving the stand-in waits for: its end, however loaded the machine.
    static constexpr int patientWaitMs = DesktopOpener::waitUntilItEnds;

    // The record is written beside its place and moved there whole, so that once argsFile
    // exists it holds every argument.
    explicit FakeOpener (int exitCode = 0, const char* pause = "0")
    {
        folder.createDirectory();
        const auto record = argsFile.getFullPathName(), partial = record + ".partial";
        script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + partial + "\"\nmv \"" + partial + "\" \""
                                + record + "\"\nsleep " + pause + "\nexit " + juce::String (exitCode) + "\n",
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
