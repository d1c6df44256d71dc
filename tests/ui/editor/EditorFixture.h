#pragma once

#include "services/AppFolders.h"
#include "ui/editor/BCAPE.h"

#include <gtest/gtest.h>

// Settings for a test editor: no update request and no splash unless a test asks for them.
inline AppSettings quietSettings()
{
    AppSettings settings;
    settings.checkUpdatesOnStartup = false;
    settings.splashEnabled = false;
    return settings;
}

// A processor and its editor, opened with the given settings file under the scratch HOME.
struct EditorFixture
{
    explicit EditorFixture (const AppSettings& settings = quietSettings())
    {
        EXPECT_TRUE (settings.writeTo (AppFolders::settingsFile()));
        editor = std::make_unique<BCAPE> (processor);
    }

    BCAP processor;
    std::unique_ptr<BCAPE> editor;
};
