#pragma once

#include "services/AppFolders.h"
#include "ui/editor/AppSettings.h"

#include <cstdlib>

// Writes the settings an editor made next reads, into a scratch HOME made once per process,
// so no run reads or writes the user's files. The update check is always off.
inline void useSettings (AppSettings settings)
{
    static const auto home = []
    {
        auto folder = juce::File::createTempFile ("vorlash-bench-home");
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        return folder;
    }();
    juce::ignoreUnused (home);
    settings.checkUpdatesOnStartup = false;
    settings.writeTo (AppFolders::settingsFile());
}
